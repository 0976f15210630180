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

const refraction = 34 / 60;    // degrees at the horizon
const grazing = 0.02;          // degrees
const events = [               // name, altitude of the Sun's centre (null: the upper limb)
    ["sunrise", null], ["civil", -6], ["nautical", -12], ["astronomical", -18], ["light", -24],
];

// A small linear congruential generator, so that the table is the same on
// every run.
let seed = 20261222;
function random() {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return seed / 2147483648;
}
const between = (low, high) => low + (high - low) * random();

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

// Geometric altitude of the Sun's centre, topocentric, without refraction.
function altitude(time, observer) {
    const sky = Astronomy.Equator(Astronomy.Body.Sun, time, observer, true, true);
    return Astronomy.Horizon(time, observer, sky.ra, sky.dec).altitude;
}

// The altitude the Sun's centre has at an event: the upper limb's event
// counts refraction and the Sun's semi-diameter.
function centreAltitude(target, time) {
    if (target !== null) return target;
    const distance = Astronomy.GeoVector(Astronomy.Body.Sun, time, true).Length();
    const radius = Math.asin(695700 / (distance * Astronomy.KM_PER_AU)) * 180 / Math.PI;
    return -(refraction + radius);
}

function hoursSince(day, time) { return (time.ut - day.ut) * 24; }

function row([latitude, longitude, year, month, day]) {
    const observer = new Astronomy.Observer(latitude, longitude, 0);
    const midnight = Astronomy.MakeTime(new Date(Date.UTC(year, month - 1, day)));
    const meanNoon = midnight.AddDays((12 - longitude / 15) / 24);
    const transit = Astronomy.SearchHourAngle(Astronomy.Body.Sun, observer, 0, meanNoon.AddDays(-0.5), +1).time;
    const before = Astronomy.SearchHourAngle(Astronomy.Body.Sun, observer, 12, transit.AddDays(-0.75), +1).time;
    const after = Astronomy.SearchHourAngle(Astronomy.Body.Sun, observer, 12, transit, +1).time;
    const highest = altitude(transit, observer);
    const fields = [latitude.toFixed(4), longitude.toFixed(4), year, month, day,
                    hoursSince(midnight, transit).toFixed(6)];
    for (const [direction, lowestAt] of [[+1, before], [-1, after]]) {
        const lowest = altitude(lowestAt, observer);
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
