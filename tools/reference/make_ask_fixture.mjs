// Writes the reference tables of the questions beyond the day's fixed
// events, from the astronomy-engine ephemeris (VSOP87 with nutation,
// aberration and the observer's parallax):
//   altitudes: the morning and evening crossings of chosen altitudes of the
//     Sun's centre (-4, +6, +30 and one a degree below the day's highest),
//     and sunrise and sunset for an eye above the level, with the horizon
//     lowered by the dip 1.76' * sqrt(metres);
//   moments: the Sun's altitude (topocentric, unrefracted) and azimuth at
//     200 moments;
//   nadirs: solar midnight, the lower culmination before the transit, and
//     the Sun's altitude there (topocentric, unrefracted), at 200
//     place-days;
//   azimuths: at 200 place-days within 60 degrees of the equator, the
//     time and the azimuth (east of north) of sunrise and sunset and of the
//     twilights' crossings on the program's day, and of moonrise and
//     moonset on the UT date, one line an event;
//   crossings: at 300 place-days and azimuths, the instants of the UT
//     date at which the Sun's centre crosses the azimuth (none, one or
//     two), with its altitude (topocentric, unrefracted) then;
//   path: at 400 moments of 200 place-days, the Sun's geometric altitude,
//     its altitude refracted as astronomy-engine's "normal" refraction
//     takes it, and its azimuth, for the path through the day.
//
// Regenerate, from this folder:
//   npm install && node make_ask_fixture.mjs altitudes > ../../tests/data/altitude_reference.csv
//   node make_ask_fixture.mjs moments > ../../tests/data/moment_reference.csv
//   node make_ask_fixture.mjs nadirs > ../../tests/data/nadir_reference.csv
//   node make_ask_fixture.mjs azimuths > ../../tests/data/azimuth_reference.csv
//   node make_ask_fixture.mjs path > ../../tests/data/path_reference.csv
//   node make_ask_fixture.mjs crossings > ../../tests/data/crossing_reference.csv
//
// Times are hours from 0:00 UT of the date, on the program's day: the
// transit nearest 12:00 local mean time, each morning crossing in the half
// day before it and each evening one in the half day after. A crossing that
// does not happen is "above" or "below"; a time whose altitude the Sun's
// extreme comes within 0.02 degrees of ends in "~".
import * as Astronomy from "astronomy-engine";
import {hoursSince, makeRandom, programDay, sunRadius} from "./sky.mjs";

const refraction = 34 / 60;  // degrees at the horizon
const grazing = 0.02;        // degrees
const dipPerRootMetre = 1.76 / 60;  // degrees

const between = makeRandom(20261223);
const someDate = () => [1900 + Math.floor(between(0, 201)), 1 + Math.floor(between(0, 12)),
                        1 + Math.floor(between(0, 28))];

// The morning and evening crossings of a centre altitude.
function crossings(d, target) {
    const fields = [];
    for (const [direction, side] of [[+1, 0], [-1, 1]]) {
        const start = direction > 0 ? d.transit.AddDays(-0.5) : d.transit;
        const found = Astronomy.SearchAltitude(Astronomy.Body.Sun, d.observer, direction, start, 0.5, target);
        const grazes = Math.abs(d.highest - target) < grazing || Math.abs(d.lowest[side] - target) < grazing;
        if (found === null) {
            fields.push(target > d.highest ? "below" : "above");
        } else {
            fields.push(hoursSince(d.midnight, found).toFixed(6) + (grazes ? "~" : ""));
        }
    }
    return fields;
}

function altitudes() {
    const lines = ["latitude,longitude,year,month,day,altitude,elevation,am,pm"];
    const place = (latitude) => [latitude, between(-180, 180), ...someDate()];
    const placeDays = [];
    for (let i = 0; i < 120; ++i) placeDays.push(place(between(-66, 66)));
    for (let i = 0; i < 20; ++i) placeDays.push(place(between(66, 89.9) * (i % 2 === 0 ? 1 : -1)));
    for (const [latitude, longitude, year, month, day] of placeDays) {
        const d = programDay(latitude, longitude, year, month, day);
        const head = [latitude.toFixed(4), longitude.toFixed(4), year, month, day];
        const near = Math.round((d.highest - 1) * 1e4) / 1e4;
        for (const target of [-4, 6, 30, near]) {
            if (!(target > -90 && target < 90)) continue;
            lines.push([...head, target, 0, ...crossings(d, target)].join(","));
        }
        // Sunrise and sunset seen from a height: the upper limb, refracted,
        // at a horizon lowered by the dip.
        const metres = [2, 100, 1500, 8848][Math.floor(between(0, 4))];
        const horizon = -(refraction + sunRadius(d.transit)) - dipPerRootMetre * Math.sqrt(metres);
        lines.push([...head, "horizon", metres, ...crossings(d, horizon)].join(","));
    }
    return lines;
}

function moments() {
    const lines = ["latitude,longitude,year,month,day,ut_hours,altitude,azimuth"];
    for (let i = 0; i < 200; ++i) {
        const latitude = i < 180 ? between(-66, 66) : between(66, 89.9) * (i % 2 === 0 ? 1 : -1);
        const longitude = between(-180, 180);
        const [year, month, day] = someDate();
        const hours = Math.floor(between(0, 24 * 3600)) / 3600;
        const observer = new Astronomy.Observer(latitude, longitude, 0);
        const time = Astronomy.MakeTime(new Date(Date.UTC(year, month - 1, day))).AddDays(hours / 24);
        const sky = Astronomy.Equator(Astronomy.Body.Sun, time, observer, true, true);
        const seen = Astronomy.Horizon(time, observer, sky.ra, sky.dec);
        lines.push([latitude.toFixed(4), longitude.toFixed(4), year, month, day, hours.toFixed(9),
                    seen.altitude.toFixed(6), seen.azimuth.toFixed(6)].join(","));
    }
    return lines;
}

// The i-th of 200 place-days drawn by `draw`: 180 within 66 degrees of the
// equator, then 20 beyond them, north and south by turns; a date of 1900
// to 2100.
function placeDay(draw, i) {
    const latitude = i < 180 ? draw(-66, 66) : draw(66, 89.9) * (i % 2 === 0 ? 1 : -1);
    const longitude = draw(-180, 180);
    return [latitude, longitude, 1900 + Math.floor(draw(0, 201)), 1 + Math.floor(draw(0, 12)), 1 + Math.floor(draw(0, 28))];
}

function nadirs() {
    const lines = ["latitude,longitude,year,month,day,nadir,altitude"];
    const nadirBetween = makeRandom(20261225);
    for (let i = 0; i < 200; ++i) {
        const [latitude, longitude, year, month, day] = placeDay(nadirBetween, i);
        const d = programDay(latitude, longitude, year, month, day);
        lines.push([latitude.toFixed(4), longitude.toFixed(4), year, month, day,
                    hoursSince(d.midnight, d.before).toFixed(6), d.lowest[0].toFixed(6)].join(","));
    }
    return lines;
}

// The azimuth of a body at an instant, seen from the observer.
function azimuthOf(body, time, observer) {
    const sky = Astronomy.Equator(body, time, observer, true, true);
    return Astronomy.Horizon(time, observer, sky.ra, sky.dec).azimuth;
}

function azimuths() {
    const lines = ["latitude,longitude,year,month,day,event,hours,azimuth"];
    const azimuthBetween = makeRandom(20270103);
    const twilights = [["civil", -6], ["nautical", -12], ["astronomical", -18]];
    for (let i = 0; i < 200; ++i) {
        const latitude = azimuthBetween(-60, 60);
        const longitude = azimuthBetween(-180, 180);
        const [year, month, day] = [1900 + Math.floor(azimuthBetween(0, 201)), 1 + Math.floor(azimuthBetween(0, 12)),
                                    1 + Math.floor(azimuthBetween(0, 28))];
        const d = programDay(latitude, longitude, year, month, day);
        const head = [latitude.toFixed(4), longitude.toFixed(4), year, month, day];
        const put = (event, time, body) => {
            if (time === null) return;
            lines.push([...head, event, hoursSince(d.midnight, time).toFixed(6),
                        azimuthOf(body, time, d.observer).toFixed(6)].join(","));
        };
        const horizon = -(refraction + sunRadius(d.transit));
        const targets = [["sunrise", "sunset", horizon]].concat(twilights.map(([name, deg]) => [name + "_am", name + "_pm", deg]));
        for (const [am, pm, target] of targets) {
            put(am, Astronomy.SearchAltitude(Astronomy.Body.Sun, d.observer, +1, d.transit.AddDays(-0.5), 0.5, target),
                Astronomy.Body.Sun);
            put(pm, Astronomy.SearchAltitude(Astronomy.Body.Sun, d.observer, -1, d.transit, 0.5, target), Astronomy.Body.Sun);
        }
        for (const [event, direction] of [["moon_rise", +1], ["moon_set", -1]]) {
            const found = Astronomy.SearchRiseSet(Astronomy.Body.Moon, d.observer, direction, d.midnight, 1);
            put(event, found !== null && found.ut - d.midnight.ut < 1 ? found : null, Astronomy.Body.Moon);
        }
    }
    return lines;
}

function path() {
    const lines = ["latitude,longitude,year,month,day,ut_hours,altitude,refracted,azimuth"];
    const pathBetween = makeRandom(20270104);
    for (let i = 0; i < 200; ++i) {
        const [latitude, longitude, year, month, day] = placeDay(pathBetween, i);
        const observer = new Astronomy.Observer(latitude, longitude, 0);
        for (let j = 0; j < 2; ++j) {
            const minutes = Math.floor(pathBetween(0, 24 * 60));
            const time = Astronomy.MakeTime(new Date(Date.UTC(year, month - 1, day))).AddDays(minutes / 1440);
            const sky = Astronomy.Equator(Astronomy.Body.Sun, time, observer, true, true);
            const seen = Astronomy.Horizon(time, observer, sky.ra, sky.dec);
            const refracted = Astronomy.Horizon(time, observer, sky.ra, sky.dec, "normal");
            lines.push([latitude.toFixed(4), longitude.toFixed(4), year, month, day, (minutes / 60).toFixed(9),
                        seen.altitude.toFixed(6), refracted.altitude.toFixed(6), seen.azimuth.toFixed(6)].join(","));
        }
    }
    return lines;
}

function azimuthCrossings() {
    const lines = ["latitude,longitude,year,month,day,azimuth,count,first,first_altitude,second,second_altitude"];
    const crossingBetween = makeRandom(20270105);
    const sun = (time, observer) => {
        const sky = Astronomy.Equator(Astronomy.Body.Sun, time, observer, true, true);
        return Astronomy.Horizon(time, observer, sky.ra, sky.dec);
    };
    // How far the azimuth has turned past the target, in (-180, 180].
    const past = (azimuth, target) => ((azimuth - target) % 360 + 540) % 360 - 180;
    for (let i = 0; i < 300; ++i) {
        const [latitude, longitude, year, month, day] = placeDay(crossingBetween, i % 200);
        const target = [90, 180, 270, 45, 135, 225, 315][i % 7] + (i >= 200 ? crossingBetween(-20, 20) : 0);
        const observer = new Astronomy.Observer(latitude, longitude, 0);
        const midnight = Astronomy.MakeTime(new Date(Date.UTC(year, month - 1, day)));
        const found = [];
        const stepDays = 2 / 1440;
        let before = past(sun(midnight, observer).azimuth, target);
        for (let k = 1; k * stepDays <= 1 + 1e-12; ++k) {
            const time = midnight.AddDays(k * stepDays);
            const after = past(sun(time, observer).azimuth, target);
            // A crossing, not the jump of the far side (past the opposite azimuth).
            if ((before < 0) !== (after < 0) && Math.abs(after - before) < 90) {
                let a = k - 1, b = k, fa = before;
                for (let j = 0; j < 40; ++j) {
                    const m = (a + b) / 2;
                    const fm = past(sun(midnight.AddDays(m * stepDays), observer).azimuth, target);
                    if ((fm < 0) === (fa < 0)) { a = m; fa = fm; } else { b = m; }
                }
                const at = midnight.AddDays((a + b) / 2 * stepDays);
                found.push([hoursSince(midnight, at), sun(at, observer).altitude]);
            }
            before = after;
        }
        if (found.length > 2) continue;
        const fields = [];
        for (let j = 0; j < 2; ++j) fields.push(...(j < found.length ? [found[j][0].toFixed(6), found[j][1].toFixed(6)] : ["none", "none"]));
        lines.push([latitude.toFixed(4), longitude.toFixed(4), year, month, day, target.toFixed(4), found.length, ...fields].join(","));
    }
    return lines;
}

const which = process.argv[2];
if (which === "altitudes") console.log(altitudes().join("\n"));
else if (which === "moments") console.log(moments().join("\n"));
else if (which === "nadirs") console.log(nadirs().join("\n"));
else if (which === "azimuths") console.log(azimuths().join("\n"));
else if (which === "path") console.log(path().join("\n"));
else if (which === "crossings") console.log(azimuthCrossings().join("\n"));
else { console.error("usage: node make_ask_fixture.mjs altitudes|moments|nadirs|azimuths|path|crossings"); process.exit(2); }
