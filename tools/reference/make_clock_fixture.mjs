// Writes the reference table of the local date: places whose clock is far
// from their longitude (Chatham, Kiritimati, Apia, Tongatapu, Attu on the
// clock of Adak) and two whose clock keeps near it, on dates through the
// year and on the days around their changes of clock, with the time of
// every event in hours from 0:00 of the date on that date's clock, from the
// astronomy-engine ephemeris. The zone's offset of each date is the one in
// force at 12:00 of the date's standard time, from the time-zone database
// that Node.js carries.
//
// Regenerate, from this folder:
//   npm install && node make_clock_fixture.mjs > ../../tests/data/clock_reference.csv
//
// The events are those of the date on its own clock: the transit nearest
// 12:00 of that clock, each morning event in the half day before it and
// each evening event in the half day after it; "above" or "below" when the
// Sun stays above or below the event's altitude.
import * as Astronomy from "astronomy-engine";
import {altitude, sunRadius} from "./sky.mjs";

const refraction = 34 / 60;
const events = [["sunrise", null], ["civil", -6], ["nautical", -12], ["astronomical", -18], ["light", -24]];

const places = [
    ["Pacific/Chatham", -43.9535, -176.5597],
    ["Pacific/Kiritimati", 1.8721, -157.4278],
    ["Pacific/Apia", -13.8333, -171.7667],
    ["Pacific/Tongatapu", -21.1394, -175.2049],
    ["America/Adak", 52.93, 172.9],
    ["America/New_York", 40.7128, -74.006],
    ["Asia/Kolkata", 28.6139, 77.209],
];
// Single place-days where the transit falls within minutes of a midnight
// (a clock about half a day from the longitude), so that the equation of
// time decides on which day it falls, and a day whose evening, on a clock
// a day from the longitude, falls before midnight.
const singles = [
    ["Etc/UTC", 0, -179.5, [2026, 2, 11]],
    ["Asia/Kathmandu", 54.034865, -94.124546, [2035, 4, 29]],
    ["America/Santiago", -51.703712, 135.281211, [2010, 3, 10]],
    ["America/Sao_Paulo", 58.207392, 149.247164, [2008, 10, 22]],
    ["Pacific/Honolulu", 25.791587, 148.908308, [1970, 2, 19]],
    ["America/Adak", 52.93, 172.92, [2026, 6, 21]],
];
const dates = [[2026, 1, 15], [2026, 4, 4], [2026, 4, 5], [2026, 4, 6], [2026, 6, 10], [2026, 9, 26],
               [2026, 9, 27], [2026, 9, 28], [2026, 11, 1], [2026, 3, 8], [2027, 2, 24], [2030, 12, 21]];

// Minutes east of UTC in force at an instant, from the zone's name.
function offsetAt(zone, date) {
    const text = new Intl.DateTimeFormat("en", {timeZone: zone, timeZoneName: "longOffset"}).format(date);
    const m = /GMT(?:([+-])(\d\d):(\d\d))?/.exec(text);
    return m[1] ? (m[1] === "-" ? -1 : 1) * (Number(m[2]) * 60 + Number(m[3])) : 0;
}

// The offset of a date: at 12:00 of its standard time, the offset further
// west of the two the year has.
function offsetOfDate(zone, year, month, day) {
    const january = offsetAt(zone, new Date(Date.UTC(year, 0, 1, 12)));
    const july = offsetAt(zone, new Date(Date.UTC(year, 6, 1, 12)));
    const standard = Math.min(january, july);
    return offsetAt(zone, new Date(Date.UTC(year, month - 1, day, 12) - standard * 60000));
}

function row(zone, latitude, longitude, [year, month, day]) {
    const minutes = offsetOfDate(zone, year, month, day);
    const observer = new Astronomy.Observer(latitude, longitude, 0);
    const midnight = Astronomy.MakeTime(new Date(Date.UTC(year, month - 1, day) - minutes * 60000));
    const hours = (time) => (time.ut - midnight.ut) * 24;
    const noon = midnight.AddDays(0.5);
    const transit = Astronomy.SearchHourAngle(Astronomy.Body.Sun, observer, 0, noon.AddDays(-0.5), +1).time;
    const highest = altitude(transit, observer);
    const fields = [zone, latitude.toFixed(4), longitude.toFixed(4), year, month, day, (minutes / 60).toFixed(4),
                    hours(transit).toFixed(6)];
    for (const direction of [+1, -1]) {
        for (const [, target] of events) {
            const start = direction > 0 ? transit.AddDays(-0.5) : transit;
            const found = target === null
                ? Astronomy.SearchRiseSet(Astronomy.Body.Sun, observer, direction, start, 0.5)
                : Astronomy.SearchAltitude(Astronomy.Body.Sun, observer, direction, start, 0.5, target);
            const centre = target !== null ? target : -(refraction + sunRadius(transit));
            fields.push(found === null ? (centre > highest ? "below" : "above") : hours(found).toFixed(6));
        }
    }
    return fields.join(",");
}

const header = ["zone", "latitude", "longitude", "year", "month", "day", "zone_hours", "transit"];
for (const side of ["am", "pm"]) for (const [name] of events) header.push(`${name}_${side}`);
console.log(header.join(","));
for (const [zone, latitude, longitude] of places) {
    for (const date of dates) console.log(row(zone, latitude, longitude, date));
}
for (const [zone, latitude, longitude, date] of singles) console.log(row(zone, latitude, longitude, date));
