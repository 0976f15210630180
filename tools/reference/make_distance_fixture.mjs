// The Moon's distance and apsides for tests/data/moon_distance_reference.csv:
// at random dates from 1900 to 2100, the distance from the Earth's centre
// at 12:00 UT, and the first perigee and apogee after 0:00 UT as Julian
// days of UT, with their distances (astronomy-engine's SearchLunarApsis).
//   node make_distance_fixture.mjs > ../../tests/data/moon_distance_reference.csv
import * as Astronomy from "astronomy-engine";
import { makeRandom } from "./sky.mjs";

const random = makeRandom(4711);
const rows = 120;
const pad = (n) => String(n).padStart(2, "0");
const julianDay = (time) => time.ut + 2451545.0;
console.log("year,month,day,distance_km,perigee_jd_ut,perigee_km,apogee_jd_ut,apogee_km");
for (let i = 0; i < rows; ++i) {
    const start = new Date(Date.UTC(1900, 0, 1) + random(0, 200 * 365.25) * 86400000);
    const date = `${start.getUTCFullYear()}-${pad(start.getUTCMonth() + 1)}-${pad(start.getUTCDate())}`;
    const midnight = Astronomy.MakeTime(new Date(`${date}T00:00:00Z`));
    const noon = midnight.AddDays(0.5);
    const distance = Astronomy.GeoMoon(noon).Length() * Astronomy.KM_PER_AU;
    let apsis = Astronomy.SearchLunarApsis(midnight);
    let perigee = null;
    let apogee = null;
    while (perigee === null || apogee === null) {
        if (apsis.kind === Astronomy.ApsisKind.Pericenter && perigee === null) perigee = apsis;
        if (apsis.kind === Astronomy.ApsisKind.Apocenter && apogee === null) apogee = apsis;
        apsis = Astronomy.NextLunarApsis(apsis);
    }
    console.log([start.getUTCFullYear(), start.getUTCMonth() + 1, start.getUTCDate(), distance.toFixed(1),
                 julianDay(perigee.time).toFixed(6), perigee.dist_km.toFixed(1), julianDay(apogee.time).toFixed(6),
                 apogee.dist_km.toFixed(1)].join(","));
}
