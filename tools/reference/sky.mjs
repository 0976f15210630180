// What the fixture scripts share: a repeatable random sequence, the Sun's
// altitude and radius, and the program's day around a place-day.
import * as Astronomy from "astronomy-engine";

// A small linear congruential generator, so that a table is the same on
// every run.
export function makeRandom(seed) {
    let state = seed;
    const random = () => {
        state = (state * 1103515245 + 12345) % 2147483648;
        return state / 2147483648;
    };
    return (low, high) => low + (high - low) * random();
}

// Geometric altitude of the Sun's centre, topocentric, without refraction.
export function altitude(time, observer) {
    const sky = Astronomy.Equator(Astronomy.Body.Sun, time, observer, true, true);
    return Astronomy.Horizon(time, observer, sky.ra, sky.dec).altitude;
}

// The Sun's apparent radius, degrees.
export function sunRadius(time) {
    const distance = Astronomy.GeoVector(Astronomy.Body.Sun, time, true).Length();
    return Math.asin(695700 / (distance * Astronomy.KM_PER_AU)) * 180 / Math.PI;
}

export const hoursSince = (day, time) => (time.ut - day.ut) * 24;

// The program's day: the transit nearest 12:00 local mean time, and the
// lower culminations before and after it (`before` is solar midnight).
export function programDay(latitude, longitude, year, month, day) {
    const observer = new Astronomy.Observer(latitude, longitude, 0);
    const midnight = Astronomy.MakeTime(new Date(Date.UTC(year, month - 1, day)));
    const meanNoon = midnight.AddDays((12 - longitude / 15) / 24);
    const transit = Astronomy.SearchHourAngle(Astronomy.Body.Sun, observer, 0, meanNoon.AddDays(-0.5), +1).time;
    const before = Astronomy.SearchHourAngle(Astronomy.Body.Sun, observer, 12, transit.AddDays(-0.75), +1).time;
    const after = Astronomy.SearchHourAngle(Astronomy.Body.Sun, observer, 12, transit, +1).time;
    return {observer, midnight, transit, before, highest: altitude(transit, observer),
            lowest: [altitude(before, observer), altitude(after, observer)]};
}
