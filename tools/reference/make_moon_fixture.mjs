// Writes the reference tables of the Moon from the astronomy-engine
// ephemeris:
//   places: at 400 random instants of 1900 to 2100, its right ascension
//     and declination of the true equator and equinox of date (with
//     aberration, as seen from the Earth's centre) and its distance;
//   days: at 2,500 random place-days (2,000 within 66 degrees of the equator),
//     on the clock of the whole hours nearest the longitude, moonrise,
//     moonset and the transit (hours from 0:00 of the date's clock; "none"
//     when it happens on other days, "above" or "below" when the Moon
//     stays there all day), the illuminated fraction and phase angle at
//     12:00 of the clock, and the Julian days of the next new moon, first
//     quarter, full moon and last quarter after 0:00: where the Moon's
//     apparent longitude leads the Sun's by 0, 90, 180 and 270 degrees;
//   moments: at 400 random moments and places, the Moon's altitude
//     (topocentric, unrefracted) and azimuth;
//   polar: every moonrise and moonset of whole years at places from 78 to
//     89 degrees, where USNO's tables show dates with two of either, and of
//     the days around near-grazes of the horizon (the limb's extreme within
//     0.01 degree of it): first a line "from" for each span searched, its
//     first UTC date and its length in days, then one line an event: the
//     UTC date, "r" or "s" and its hours from 0:00 UTC of that date.
//
// Regenerate, from this folder:
//   npm install && node make_moon_fixture.mjs places > ../../tests/data/moon_reference.csv
//   node make_moon_fixture.mjs days > ../../tests/data/moon_days_reference.csv
//   node make_moon_fixture.mjs moments > ../../tests/data/moon_moment_reference.csv
//   node make_moon_fixture.mjs polar > ../../tests/data/moon_polar_reference.csv
//
// Instants are Julian days of universal time.
import * as Astronomy from "astronomy-engine";
import {makeRandom} from "./sky.mjs";

const between = makeRandom(20261226);
const julianDayOfJ2000 = 2451545.0;

function places() {
const lines = ["julian_day,right_ascension,declination,distance_km"];
for (let i = 0; i < 400; ++i) {
    const days = between(-36525, 36525);  // 1900 to 2100
    const time = Astronomy.MakeTime(days);  // days of UT from J2000
    const vector = Astronomy.GeoVector(Astronomy.Body.Moon, time, true);
    const ofDate = Astronomy.RotateVector(Astronomy.Rotation_EQJ_EQD(time), vector);
    const sky = Astronomy.EquatorFromVector(ofDate);
    lines.push([(julianDayOfJ2000 + days).toFixed(6), (sky.ra * 15).toFixed(6), sky.dec.toFixed(6),
                (sky.dist * Astronomy.KM_PER_AU).toFixed(1)].join(","));
}
return lines;
}

// Hours from `start` of an event within the day after it, or null.
const within = (start, found) => (found !== null && found.ut - start.ut < 1 ? (found.ut - start.ut) * 24 : null);

function days() {
    const dayBetween = makeRandom(20261227);
    const lines = ["latitude,longitude,zone,year,month,day,rise,set,transit,illumination,phase_angle,new,first,full,last"];
    for (let i = 0; i < 2500; ++i) {
        const latitude = i < 2000 ? dayBetween(-66, 66) : dayBetween(66, 89) * (i % 2 === 0 ? 1 : -1);
        const longitude = dayBetween(-180, 180);
        const zone = Math.round(longitude / 15);
        const [year, month, day] = [1900 + Math.floor(dayBetween(0, 201)), 1 + Math.floor(dayBetween(0, 12)),
                                    1 + Math.floor(dayBetween(0, 28))];
        const observer = new Astronomy.Observer(latitude, longitude, 0);
        const start = Astronomy.MakeTime(new Date(Date.UTC(year, month - 1, day) - zone * 3600000));
        const rise = within(start, Astronomy.SearchRiseSet(Astronomy.Body.Moon, observer, +1, start, 1));
        const set = within(start, Astronomy.SearchRiseSet(Astronomy.Body.Moon, observer, -1, start, 1));
        const transit = within(start, Astronomy.SearchHourAngle(Astronomy.Body.Moon, observer, 0, start, +1).time);
        let allDay = "none";
        if (rise === null && set === null) {
            const sky = Astronomy.Equator(Astronomy.Body.Moon, start, observer, true, true);
            // The upper limb, refracted, as the rise and set are found.
            const limb = Astronomy.Horizon(start, observer, sky.ra, sky.dec, "normal").altitude + 0.2725 * 0.951;
            allDay = limb > 0 ? "above" : "below";
        }
        const noon = start.AddDays(0.5);
        const light = Astronomy.Illumination(Astronomy.Body.Moon, noon);
        // The principal phases as the apparent longitudes of both give them
        // (the Sun's with its aberration, as almanacs take it; the engine's
        // own MoonPhase leaves it out, some forty seconds of a phase).
        const quarters = [0, 1, 2, 3].map((q) => {
            const offset = (time) => {
                const leads = Astronomy.EclipticGeoMoon(time).lon - Astronomy.SunPosition(time).elon - 90 * q;
                return ((leads % 360) + 540) % 360 - 180;
            };
            for (let d = 0; d < 32; ++d) {
                const t1 = start.AddDays(d);
                const t2 = start.AddDays(d + 1);
                const a = offset(t1);
                const b = offset(t2);
                if (a < 0 && b >= 0 && b - a < 90) {
                    return Astronomy.Search(offset, t1, t2, {dtToleranceSeconds: 0.01}).ut + julianDayOfJ2000;
                }
            }
            return NaN;
        });
        const show = (hours) => (hours === null ? allDay : hours.toFixed(6));
        lines.push([latitude.toFixed(4), longitude.toFixed(4), zone, year, month, day, show(rise), show(set),
                    transit === null ? "none" : transit.toFixed(6), light.phase_fraction.toFixed(6),
                    light.phase_angle.toFixed(4), ...quarters.map((q) => q.toFixed(6))].join(","));
    }
    return lines;
}

function moments() {
    const momentBetween = makeRandom(20261228);
    const lines = ["latitude,longitude,julian_day,altitude,azimuth"];
    for (let i = 0; i < 400; ++i) {
        const latitude = i < 360 ? momentBetween(-66, 66) : momentBetween(66, 89.9) * (i % 2 === 0 ? 1 : -1);
        const longitude = momentBetween(-180, 180);
        const days = momentBetween(-36525, 36525);
        const time = Astronomy.MakeTime(days);
        const observer = new Astronomy.Observer(latitude, longitude, 0);
        const sky = Astronomy.Equator(Astronomy.Body.Moon, time, observer, true, true);
        const seen = Astronomy.Horizon(time, observer, sky.ra, sky.dec);
        lines.push([latitude.toFixed(4), longitude.toFixed(4), (julianDayOfJ2000 + days).toFixed(6),
                    seen.altitude.toFixed(6), seen.azimuth.toFixed(6)].join(","));
    }
    return lines;
}

// The places and years of USNO's polar tables that astronomy-engine tests
// itself against, Longyearbyen's, and more beyond 80 degrees; then the
// days around grazes found by stepping the limb's height through 2020.
const POLAR = [[80, 0, 2019], [85, 135, 2026], [83, 105, 2030], [84, 125, 2037], [80, 130, 2034],
               [78.22, 15.63, 2027], [-80, -150, 2019], [88, 0, 2025], [86, -60, 2028], [82, 60, 2031],
               [-85, 40, 2024], [-83, 100, 2029], [89, 170, 2032], [-88, -100, 2035]]
    .map(([latitude, longitude, year]) => [latitude, longitude, Date.UTC(year, 0, 1), Date.UTC(year + 1, 0, 1)]);
const GRAZES = [[70, 0, "2020-03-15"], [70, 90, "2020-01-12"], [70, -90, "2020-08-31"], [76, 90, "2020-01-27"],
                [78, 0, "2020-07-14"], [80, -90, "2020-06-03"], [80, -90, "2020-11-27"], [82, 90, "2020-01-01"],
                [84, 90, "2020-10-03"], [-70, 180, "2020-06-10"], [-78, 90, "2020-02-29"], [-78, 90, "2020-09-02"],
                [-78, 180, "2020-10-04"], [-82, -90, "2020-08-20"], [-86, -90, "2020-06-14"]]
    .map(([latitude, longitude, date]) => [latitude, longitude, Date.parse(date) - 2 * 86400000, Date.parse(date) + 3 * 86400000]);

function polar() {
    const lines = ["latitude,longitude,year,month,day,kind,hours"];
    const dayOf = (ms) => { const d = new Date(ms); return [d.getUTCFullYear(), d.getUTCMonth() + 1, d.getUTCDate()]; };
    for (const [latitude, longitude, from, to] of POLAR.concat(GRAZES)) {
        const observer = new Astronomy.Observer(latitude, longitude, 0);
        const first = Astronomy.MakeTime(new Date(from));
        const last = Astronomy.MakeTime(new Date(to));
        lines.push([latitude, longitude, ...dayOf(from), "from", Math.round((to - from) / 86400000)].join(","));
        const events = [];
        for (const [kind, direction] of [["r", +1], ["s", -1]]) {
            let time = first;
            for (;;) {
                const found = Astronomy.SearchRiseSet(Astronomy.Body.Moon, observer, direction, time, last.ut - time.ut);
                if (found === null || found.ut >= last.ut) break;
                events.push([found.ut, kind]);
                time = found.AddDays(1e-4);
            }
        }
        events.sort((a, b) => a[0] - b[0]);
        for (const [ut, kind] of events) {
            const days = Math.floor(ut - first.ut);
            lines.push([latitude, longitude, ...dayOf(from + days * 86400000), kind,
                        ((ut - first.ut - days) * 24).toFixed(6)].join(","));
        }
    }
    return lines;
}

const which = process.argv[2];
if (which === "places") console.log(places().join("\n"));
else if (which === "days") console.log(days().join("\n"));
else if (which === "moments") console.log(moments().join("\n"));
else if (which === "polar") console.log(polar().join("\n"));
else { console.error("usage: node make_moon_fixture.mjs places|days|moments|polar"); process.exit(2); }
