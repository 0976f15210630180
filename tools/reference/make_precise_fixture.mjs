// Writes the reference table of the precise mode's test: for a spread of
// place-days, the time of every event in hours from 0:00 UT of the date,
// from the astronomy-engine ephemeris (VSOP87 with nutation, aberration,
// refraction and the observer's parallax).
//
// Regenerate, from this folder:
//   npm install && node make_precise_fixture.mjs > ../../tests/data/precise_reference.csv
//
// The events are those of the program's day: the transit nearest 12:00
// local mean time, each morning event in the half day before it and each
// evening event in the half day after it. An event that does not happen is
// "above" or "below" (the Sun stays above or below its altitude); a time
// whose altitude the Sun's extreme comes within 0.02 degrees of ends in "~".
import * as Astronomy from "astronomy-engine";
import {hoursSince, makeRandom, programDay, sunRadius} from "./sky.mjs";

const refraction = 34 / 60;    // degrees at the horizon
const grazing = 0.02;          // degrees
const events = [               // name, altitude of the Sun's centre (null: the upper limb)
    ["sunrise", null], ["civil", -6], ["nautical", -12], ["astronomical", -18], ["light", -24],
];

const between = makeRandom(20261222);

function placeDays() {
    const rows = [];
    for (let i = 0; i < 320; ++i) {
        rows.push([between(-66, 66), between(-180, 180), 1900 + Math.floor(between(0, 201)),
                   1 + Math.floor(between(0, 12)), 1 + Math.floor(between(0, 28))]);
    }
    for (let i = 0; i < 60; ++i) {  // polar: 66 to 89.9 degrees, either hemisphere
        const latitude = between(66, 89.9) * (i % 2 === 0 ? 1 : -1);
        rows.push([latitude, between(-180, 180), 1900 + Math.floor(between(0, 201)),
                   1 + Math.floor(between(0, 12)), 1 + Math.floor(between(0, 28))]);
    }
    // The solstices and equinoxes of 2001 at a few latitudes.
    for (const [month, day] of [[3, 20], [6, 21], [9, 22], [12, 21]]) {
        for (const latitude of [-60, -40, -20, 0, 20, 40, 60]) rows.push([latitude, 15, 2001, month, day]);
    }
    return rows;
}

// The altitude the Sun's centre has at an event: the upper limb's event
// counts refraction and the Sun's semi-diameter.
function centreAltitude(target, time) {
    return target !== null ? target : -(refraction + sunRadius(time));
}

function row([latitude, longitude, year, month, day]) {
    const {observer, midnight, transit, highest, lowest: lowestOf} = programDay(latitude, longitude, year, month, day);
    const fields = [latitude.toFixed(4), longitude.toFixed(4), year, month, day,
                    hoursSince(midnight, transit).toFixed(6)];
    for (const [direction, lowest] of [[+1, lowestOf[0]], [-1, lowestOf[1]]]) {
        for (const [, target] of events) {
            const start = direction > 0 ? transit.AddDays(-0.5) : transit;
            const found = target === null
                ? Astronomy.SearchRiseSet(Astronomy.Body.Sun, observer, direction, start, 0.5)
                : Astronomy.SearchAltitude(Astronomy.Body.Sun, observer, direction, start, 0.5, target);
            const centre = centreAltitude(target, transit);
            const grazes = Math.abs(highest - centre) < grazing || Math.abs(lowest - centre) < grazing;
            if (found === null) {
                fields.push(centre > highest ? "below" : "above");
            } else {
                fields.push(hoursSince(midnight, found).toFixed(6) + (grazes ? "~" : ""));
            }
        }
    }
    return fields.join(",");
}

const header = ["latitude", "longitude", "year", "month", "day", "transit"];
for (const side of ["am", "pm"]) for (const [name] of events) header.push(`${name}_${side}`);
console.log(header.join(","));
for (const placeDay of placeDays()) console.log(row(placeDay));
