// Writes the reference table of the Moon's geocentric place from the
// astronomy-engine ephemeris: at 400 random instants of 1900 to 2100, its
// right ascension and declination of the true equator and equinox of date
// (with aberration, as seen from the Earth's centre) and its distance.
//
// Regenerate, from this folder:
//   npm install && node make_moon_fixture.mjs > ../../tests/data/moon_reference.csv
//
// The instant is a Julian day of universal time.
import * as Astronomy from "astronomy-engine";
import {makeRandom} from "./sky.mjs";

const between = makeRandom(20261226);
const julianDayOfJ2000 = 2451545.0;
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
console.log(lines.join("\n"));
