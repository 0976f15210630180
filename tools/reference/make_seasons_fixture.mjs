// The year's equinoxes, solstices, perihelion and aphelion for
// tests/data/seasons_reference.csv, every year from 1900 to 2100, as Julian
// days of UT (astronomy-engine's Seasons and SearchPlanetApsis for the
// Earth), with the Earth's distance from the Sun at the two turns.
//   node make_seasons_fixture.mjs > ../../tests/data/seasons_reference.csv
import * as Astronomy from "astronomy-engine";

const julianDay = (time) => time.ut + 2451545.0;
console.log("year,march_equinox,june_solstice,september_equinox,december_solstice,perihelion,perihelion_km,aphelion,aphelion_km");
for (let year = 1900; year <= 2100; ++year) {
    const seasons = Astronomy.Seasons(year);
    const start = Astronomy.MakeTime(new Date(Date.UTC(year, 0, 1)));
    const end = Astronomy.MakeTime(new Date(Date.UTC(year + 1, 0, 1)));
    let apsis = Astronomy.SearchPlanetApsis(Astronomy.Body.Earth, start.AddDays(-200));
    let perihelion = null;
    let aphelion = null;
    while (perihelion === null || aphelion === null) {
        const within = apsis.time.ut >= start.ut && apsis.time.ut < end.ut;
        if (within && apsis.kind === Astronomy.ApsisKind.Pericenter) perihelion = apsis;
        if (within && apsis.kind === Astronomy.ApsisKind.Apocenter) aphelion = apsis;
        apsis = Astronomy.NextPlanetApsis(Astronomy.Body.Earth, apsis);
    }
    console.log([year, ...[seasons.mar_equinox, seasons.jun_solstice, seasons.sep_equinox, seasons.dec_solstice]
                     .map((t) => julianDay(t).toFixed(6)),
                 julianDay(perihelion.time).toFixed(6), perihelion.dist_km.toFixed(1),
                 julianDay(aphelion.time).toFixed(6), aphelion.dist_km.toFixed(1)].join(","));
}
