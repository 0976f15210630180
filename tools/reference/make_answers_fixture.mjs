// Writes the reference table of the answers for programs: random places
// and dates in 40 zones of the time-zone database (every continent, the
// half- and quarter-hour zones, the zones a day from their longitudes),
// each with the offset in force at 12:00 of the date's standard time (from
// the database Node.js carries) and every event of that date on that
// clock (from the astronomy-engine ephemeris) as the local date and time
// it falls on, to the second.
//
// Regenerate, from this folder:
//   npm install && node make_answers_fixture.mjs > ../../tests/data/answers_reference.csv
//
// The events are those of the date on its own clock: the transit nearest
// 12:00 of that clock, each morning event in the half day before it and
// each evening event in the half day after it; "above" or "below" when the
// Sun stays above or below the event's altitude. A time whose altitude the
// Sun's extreme comes within 0.05 degrees of ends in "~".
import * as Astronomy from "astronomy-engine";
import {altitude, makeRandom, sunRadius} from "./sky.mjs";

const refraction = 34 / 60;
const grazing = 0.05;
const events = [["first_light", -24, -1], ["astronomical_am", -18, -1], ["nautical_am", -12, -1],
                ["civil_am", -6, -1], ["sunrise", null, -1], ["sunset", null, +1], ["civil_pm", -6, +1],
                ["nautical_pm", -12, +1], ["astronomical_pm", -18, +1], ["last_light", -24, +1]];

// Zones and a place in each: latitude, longitude.
const zones = [
    ["America/New_York", 40.71, -74.01], ["America/Chicago", 41.88, -87.63], ["America/Denver", 39.74, -104.99],
    ["America/Los_Angeles", 34.05, -118.24], ["America/Phoenix", 33.45, -112.07], ["America/Anchorage", 61.22, -149.9],
    ["Pacific/Honolulu", 21.31, -157.86], ["America/St_Johns", 47.56, -52.71], ["America/Halifax", 44.65, -63.57],
    ["America/Sao_Paulo", -23.55, -46.63], ["America/Argentina/Buenos_Aires", -34.6, -58.38],
    ["America/Santiago", -33.45, -70.67], ["America/Mexico_City", 19.43, -99.13], ["America/Bogota", 4.71, -74.07],
    ["Europe/London", 51.51, -0.13], ["Europe/Dublin", 53.35, -6.26], ["Europe/Paris", 48.86, 2.35],
    ["Europe/Madrid", 40.42, -3.7], ["Europe/Helsinki", 60.17, 24.94], ["Europe/Moscow", 55.76, 37.62],
    ["Europe/Istanbul", 41.01, 28.98], ["Africa/Cairo", 30.04, 31.24], ["Africa/Lagos", 6.52, 3.38],
    ["Africa/Johannesburg", -26.2, 28.05], ["Africa/Nairobi", -1.29, 36.82], ["Asia/Tehran", 35.69, 51.39],
    ["Asia/Kolkata", 22.57, 88.36], ["Asia/Kathmandu", 27.72, 85.32], ["Asia/Shanghai", 31.23, 121.47],
    ["Asia/Tokyo", 35.68, 139.69], ["Asia/Singapore", 1.35, 103.82], ["Australia/Sydney", -33.87, 151.21],
    ["Australia/Adelaide", -34.93, 138.6], ["Australia/Lord_Howe", -31.55, 159.08], ["Australia/Eucla", -31.68, 128.88],
    ["Pacific/Auckland", -36.85, 174.76], ["Pacific/Chatham", -43.95, -176.56], ["Pacific/Kiritimati", 1.87, -157.43],
    ["Pacific/Apia", -13.83, -171.77], ["America/Adak", 51.88, -176.66],
];

const between = makeRandom(20261224);

function offsetAt(zone, date) {
    const text = new Intl.DateTimeFormat("en", {timeZone: zone, timeZoneName: "longOffset"}).format(date);
    const m = /GMT(?:([+-])(\d\d):(\d\d))?/.exec(text);
    return m[1] ? (m[1] === "-" ? -1 : 1) * (Number(m[2]) * 60 + Number(m[3])) : 0;
}

function offsetOfDate(zone, year, month, day) {
    const standard = Math.min(offsetAt(zone, new Date(Date.UTC(year, 0, 1, 12))),
                              offsetAt(zone, new Date(Date.UTC(year, 6, 1, 12))));
    return offsetAt(zone, new Date(Date.UTC(year, month - 1, day, 12) - standard * 60000));
}

const two = (n) => String(n).padStart(2, "0");
const isoOffset = (m) => (m < 0 ? "-" : "+") + two(Math.floor(Math.abs(m) / 60)) + ":" + two(Math.abs(m) % 60);

// The local date and time of an instant on a clock `minutes` east, to the
// second, floored as the program floors it.
function localText(time, minutes) {
    const local = new Date(Math.floor((time.date.getTime() + minutes * 60000) / 1000) * 1000);
    return `${local.getUTCFullYear()}-${two(local.getUTCMonth() + 1)}-${two(local.getUTCDate())}` +
           `T${two(local.getUTCHours())}:${two(local.getUTCMinutes())}:${two(local.getUTCSeconds())}`;
}

function row([zone, baseLatitude, baseLongitude]) {
    const latitude = Math.max(-65, Math.min(65, baseLatitude + between(-8, 8)));
    const longitude = baseLongitude + between(-5, 5);
    const year = 1990 + Math.floor(between(0, 46));
    const month = 1 + Math.floor(between(0, 12));
    const day = 1 + Math.floor(between(0, 28));
    const minutes = offsetOfDate(zone, year, month, day);
    const observer = new Astronomy.Observer(latitude, longitude, 0);
    const midnight = Astronomy.MakeTime(new Date(Date.UTC(year, month - 1, day) - minutes * 60000));
    const transit = Astronomy.SearchHourAngle(Astronomy.Body.Sun, observer, 0, midnight, +1).time;
    const highest = altitude(transit, observer);
    const lowest = [
        altitude(Astronomy.SearchHourAngle(Astronomy.Body.Sun, observer, 12, transit.AddDays(-0.75), +1).time, observer),
        altitude(Astronomy.SearchHourAngle(Astronomy.Body.Sun, observer, 12, transit, +1).time, observer)];
    const fields = [zone, latitude.toFixed(4), longitude.toFixed(4),
                    `${year}-${two(month)}-${two(day)}`, isoOffset(minutes), localText(transit, minutes)];
    for (const [, target, side] of events) {
        const direction = side < 0 ? +1 : -1;
        const start = side < 0 ? transit.AddDays(-0.5) : transit;
        const found = target === null
            ? Astronomy.SearchRiseSet(Astronomy.Body.Sun, observer, direction, start, 0.5)
            : Astronomy.SearchAltitude(Astronomy.Body.Sun, observer, direction, start, 0.5, target);
        const centre = target !== null ? target : -(refraction + sunRadius(transit));
        const extreme = lowest[side < 0 ? 0 : 1];
        const grazes = Math.abs(highest - centre) < grazing || Math.abs(extreme - centre) < grazing;
        if (found === null) {
            fields.push(centre > highest ? "below" : "above");
        } else {
            fields.push(localText(found, minutes) + (grazes ? "~" : ""));
        }
    }
    return fields.join(",");
}

console.log(["zone", "latitude", "longitude", "date", "offset", "transit", ...events.map(([n]) => n)].join(","));
for (let i = 0; i < 5; ++i) for (const zone of zones) console.log(row(zone));
