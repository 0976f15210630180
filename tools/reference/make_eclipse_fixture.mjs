// Eclipses from 1900 to 2100 for the tests, from astronomy-engine:
//   node make_eclipse_fixture.mjs lunar  > ../../tests/data/lunar_eclipses_reference.csv
//   node make_eclipse_fixture.mjs global > ../../tests/data/solar_eclipses_reference.csv
//   node make_eclipse_fixture.mjs local  > ../../tests/data/local_eclipses_reference.csv
// lunar: every lunar eclipse, its kind, its greatest instant (Julian day of
// UT) and the half-lengths of its penumbral, partial and total phases in
// minutes (SearchLunarEclipse). global: every solar eclipse somewhere on the
// Earth, its kind and its greatest instant (SearchGlobalSolarEclipse).
// local: at 14 places, every solar eclipse seen there with the Sun's
// refracted centre above the horizon at its start or end
// (SearchLocalSolarEclipse): its kind, the obscuration, and each contact's
// Julian day of UT and the Sun's geometric altitude there.
import * as Astronomy from "astronomy-engine";
import { altitude } from "./sky.mjs";

const julianDay = (time) => (time.ut + 2451545.0).toFixed(6);
const start = Astronomy.MakeTime(new Date(Date.UTC(1900, 0, 1)));
const end = Astronomy.MakeTime(new Date(Date.UTC(2101, 0, 1)));
const which = process.argv[2];

if (which === "lunar") {
    console.log("kind,greatest_jd_ut,penumbral_minutes,partial_minutes,total_minutes");
    for (let e = Astronomy.SearchLunarEclipse(start); e.peak.ut < end.ut; e = Astronomy.NextLunarEclipse(e.peak)) {
        console.log([e.kind, julianDay(e.peak), e.sd_penum.toFixed(3), e.sd_partial.toFixed(3),
                     e.sd_total.toFixed(3)].join(","));
    }
} else if (which === "global") {
    console.log("kind,greatest_jd_ut");
    for (let e = Astronomy.SearchGlobalSolarEclipse(start); e.peak.ut < end.ut;
         e = Astronomy.NextGlobalSolarEclipse(e.peak)) {
        console.log([e.kind, julianDay(e.peak)].join(","));
    }
} else if (which === "local") {
    const places = [
        ["luxor", 25.687, 32.639], ["cadiz", 36.527, -6.288], ["dallas", 32.78, -96.80],
        ["carbondale", 37.727, -89.217], ["madras", 44.633, -121.129], ["reykjavik", 64.147, -21.94],
        ["burgos", 42.341, -3.702], ["london", 51.5, -0.12], ["sydney", -33.87, 151.21],
        ["tromso", 69.65, 18.96], ["longyearbyen", 78.22, 15.65], ["ushuaia", -54.8, -68.3],
        ["quito", -0.22, -78.51], ["tokyo", 35.68, 139.69],
    ];
    let observer = null;
    const event = (e) => e === undefined ? ["", ""] : [julianDay(e.time), altitude(e.time, observer).toFixed(4)];
    console.log("place,latitude,longitude,kind,obscuration,first_jd,first_altitude,second_jd,second_altitude," +
                "maximum_jd,maximum_altitude,third_jd,third_altitude,last_jd,last_altitude");
    for (const [name, lat, lon] of places) {
        observer = new Astronomy.Observer(lat, lon, 0);
        for (let e = Astronomy.SearchLocalSolarEclipse(start, observer); e.peak.time.ut < end.ut;
             e = Astronomy.NextLocalSolarEclipse(e.peak.time, observer)) {
            console.log([name, lat, lon, e.kind, e.obscuration.toFixed(5), ...event(e.partial_begin),
                         ...event(e.total_begin), ...event(e.peak), ...event(e.total_end),
                         ...event(e.partial_end)].join(","));
        }
    }
}
