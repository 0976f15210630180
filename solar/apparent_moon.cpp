// The Moon's place by the periodic terms of Meeus, Astronomical
// Algorithms, chapter 47 (tables 47.A and 47.B, their larger terms), with
// the nutation in longitude and the obliquity of chapter 22 as the Sun's
// place takes them. The series run on dynamical time, universal time plus
// Delta T: the Moon moves half a minute of arc in the minute between them.
#include "solar/apparent_moon.h"

#include "solar/apparent_sun.h"
#include "solar/solar_constants.h"
#include "solar/sun_longitude.h"

#include <cmath>

namespace {

constexpr double k = degreesToRadians;
constexpr double centuryBound = 10000.0;
constexpr double meanDistance = 385000.56;  // kilometres

// A periodic term: the multiples of D, M, M' and F in its argument, and
// its amplitude, millionths of a degree (longitude, latitude) or metres
// (distance). A term with M is multiplied by E for each M.
struct Term {
    signed char d, m, mPrime, f;
    double sine;    // longitude or latitude
    double cosine;  // distance
};

// Longitude and distance (table 47.A).
constexpr Term longitudeTerms[] = {
    {0, 0, 1, 0, 6288774, -20905355}, {2, 0, -1, 0, 1274027, -3699111}, {2, 0, 0, 0, 658314, -2955968},
    {0, 0, 2, 0, 213618, -569925},    {0, 1, 0, 0, -185116, 48888},     {0, 0, 0, 2, -114332, -3149},
    {2, 0, -2, 0, 58793, 246158},     {2, -1, -1, 0, 57066, -152138},   {2, 0, 1, 0, 53322, -170733},
    {2, -1, 0, 0, 45758, -204586},    {0, 1, -1, 0, -40923, -129620},   {1, 0, 0, 0, -34720, 108743},
    {0, 1, 1, 0, -30383, 104755},     {2, 0, 0, -2, 15327, 10321},      {0, 0, 1, 2, -12528, 0},
    {0, 0, 1, -2, 10980, 79661},      {4, 0, -1, 0, 10675, -34782},     {0, 0, 3, 0, 10034, -23210},
    {4, 0, -2, 0, 8548, -21636},      {2, 1, -1, 0, -7888, 24208},      {2, 1, 0, 0, -6766, 30824},
    {1, 0, -1, 0, -5163, -8379},      {1, 1, 0, 0, 4987, -16675},       {2, -1, 1, 0, 4036, -12831},
    {2, 0, 2, 0, 3994, -10445},       {4, 0, 0, 0, 3861, -11650},       {2, 0, -3, 0, 3665, 14403},
    {0, 1, -2, 0, -2689, -7003},      {2, 0, -1, 2, -2602, 0},          {2, -1, -2, 0, 2390, 10056},
    {1, 0, 1, 0, -2348, 6322},        {2, -2, 0, 0, 2236, -9884},       {0, 1, 2, 0, -2120, 5751},
    {0, 2, 0, 0, -2069, 0},           {2, -2, -1, 0, 2048, -4950},      {2, 0, 1, -2, -1773, 4130},
    {2, 0, 0, 2, -1595, 0},           {4, -1, -1, 0, 1215, -3958},      {0, 0, 2, 2, -1110, 0},
    {3, 0, -1, 0, -892, 3258},        {2, 1, 1, 0, -810, 2616},         {4, -1, -2, 0, 759, -1897},
    {0, 2, -1, 0, -713, -2117},       {2, 2, -1, 0, -700, 2354},        {2, 1, -2, 0, 691, 0},
    {2, -1, 0, -2, 596, 0},           {4, 0, 1, 0, 549, -1423},         {0, 0, 4, 0, 537, -1117},
    {4, -1, 0, 0, 520, -1571},        {1, 0, -2, 0, -487, -1739},       {2, 1, 0, -2, -399, 0},
    {0, 0, 2, -2, -381, -4421},       {1, 1, 1, 0, 351, 0},             {3, 0, -2, 0, -340, 0},
    {4, 0, -3, 0, 330, 0},            {2, -1, 2, 0, 327, 0},            {0, 2, 1, 0, -323, 1165},
    {1, 1, -1, 0, 299, 0},            {2, 0, 3, 0, 294, 0},             {2, 0, -1, -2, 0, 8752},
};

// Latitude (table 47.B).
constexpr Term latitudeTerms[] = {
    {0, 0, 0, 1, 5128122, 0}, {0, 0, 1, 1, 280602, 0},  {0, 0, 1, -1, 277693, 0}, {2, 0, 0, -1, 173237, 0},
    {2, 0, -1, 1, 55413, 0},  {2, 0, -1, -1, 46271, 0}, {2, 0, 0, 1, 32573, 0},   {0, 0, 2, 1, 17198, 0},
    {2, 0, 1, -1, 9266, 0},   {0, 0, 2, -1, 8822, 0},   {2, -1, 0, -1, 8216, 0},  {2, 0, -2, -1, 4324, 0},
    {2, 0, 1, 1, 4200, 0},    {2, 1, 0, -1, -3359, 0},  {2, -1, -1, 1, 2463, 0},  {2, -1, 0, 1, 2211, 0},
    {2, -1, -1, -1, 2065, 0}, {0, 1, -1, -1, -1870, 0}, {4, 0, -1, -1, 1828, 0},  {0, 1, 0, 1, -1794, 0},
    {0, 0, 0, 3, -1749, 0},   {0, 1, -1, 1, -1565, 0},  {1, 0, 0, 1, -1491, 0},   {0, 1, 1, 1, -1475, 0},
    {0, 1, 1, -1, -1410, 0},  {0, 1, 0, -1, -1344, 0},  {1, 0, 0, -1, -1335, 0},  {0, 0, 3, 1, 1107, 0},
    {4, 0, 0, -1, 1021, 0},   {4, 0, -1, 1, 833, 0},    {0, 0, 1, -3, 777, 0},    {4, 0, -2, 1, 671, 0},
    {2, 0, 0, -3, 607, 0},    {2, 0, 2, -1, 596, 0},    {2, -1, 1, -1, 491, 0},   {2, 0, -2, 1, -451, 0},
    {0, 0, 3, -1, 439, 0},    {2, 0, 2, 1, 422, 0},     {2, 0, -3, -1, 421, 0},   {2, 1, -1, 1, -366, 0},
    {2, 1, 0, 1, -351, 0},    {4, 0, 0, 1, 331, 0},     {2, -1, 1, 1, 315, 0},    {2, -2, 0, -1, 302, 0},
    {0, 0, 1, 3, -283, 0},    {2, 1, 1, -1, -229, 0},   {1, 1, 0, -1, 223, 0},    {1, 1, 0, 1, 223, 0},
    {0, 1, -2, -1, -220, 0},  {2, 1, -1, -1, -220, 0},  {1, 0, 1, 1, -185, 0},    {2, -1, -2, -1, 181, 0},
    {0, 1, 2, 1, -177, 0},    {4, 0, -2, -1, 176, 0},   {4, -1, -1, -1, 166, 0},  {1, 0, 1, -1, -164, 0},
    {4, 0, 1, -1, 132, 0},    {1, 0, -1, -1, -119, 0},  {4, -1, 0, -1, 115, 0},   {2, -2, 0, 1, 107, 0},
};


// The sines and cosines of an argument's multiples, -4 to 4 times it (the
// largest multiple in the tables), by index multiple + 4.
constexpr int mostMultiple = 4;
struct Angle {
    double sine;
    double cosine;
};
struct Multiples {
    Angle of[2 * mostMultiple + 1];
};

Angle sumOf(const Angle& a, const Angle& b) {
    return {a.sine * b.cosine + a.cosine * b.sine, a.cosine * b.cosine - a.sine * b.sine};
}

Multiples multiplesOf(double radians) {
    Multiples multiples;
    const Angle once = {std::sin(radians), std::cos(radians)};
    multiples.of[mostMultiple] = {0.0, 1.0};
    for (int n = 1; n <= mostMultiple; ++n) {
        const Angle up = sumOf(multiples.of[mostMultiple + n - 1], once);
        multiples.of[mostMultiple + n] = up;
        multiples.of[mostMultiple - n] = {-up.sine, up.cosine};
    }
    return multiples;
}

template <int count>
constexpr bool multiplesWithin(const Term (&terms)[count]) {
    for (const Term& t : terms) {
        const int multiples[] = {t.d, t.m, t.mPrime, t.f};
        for (int n : multiples) {
            if (n < -mostMultiple || n > mostMultiple) return false;
        }
    }
    return true;
}
static_assert(multiplesWithin(longitudeTerms) && multiplesWithin(latitudeTerms),
              "every multiple of an argument has its sine and cosine");

// The sine and cosine of a term's argument, D d + M m + M' m' + F f.
Angle angleOf(const Term& term, const Multiples (&multiples)[4]) {
    const Angle dm = sumOf(multiples[0].of[mostMultiple + term.d], multiples[1].of[mostMultiple + term.m]);
    const Angle dmm = sumOf(dm, multiples[2].of[mostMultiple + term.mPrime]);
    return sumOf(dmm, multiples[3].of[mostMultiple + term.f]);
}

}  // namespace

ApparentMoon apparentMoon(double julianDay) {
    const double t = solarDynamicalDays(julianDay, centuryBound * solarDaysPerCentury) / solarDaysPerCentury;

    // The fundamental arguments (47.1 to 47.5), degrees.
    const double meanLongitude = fullTurnAngle(218.3164477 + 481267.88123421 * t - 0.0015786 * t * t);
    const double d = fullTurnAngle(297.8501921 + 445267.1114034 * t - 0.0018819 * t * t);
    const double m = fullTurnAngle(357.5291092 + 35999.0502909 * t - 0.0001536 * t * t);
    const double mPrime = fullTurnAngle(134.9633964 + 477198.8675055 * t + 0.0087414 * t * t);
    const double f = fullTurnAngle(93.2720950 + 483202.0175233 * t - 0.0036539 * t * t);
    const double a1 = fullTurnAngle(119.75 + 131.849 * t);
    const double a2 = fullTurnAngle(53.09 + 479264.290 * t);
    const double a3 = fullTurnAngle(313.45 + 481266.484 * t);
    // The decreasing eccentricity of the Earth's orbit (47.6).
    const double e = 1.0 - 0.002516 * t - 0.0000074 * t * t;

    // Each term's sine and cosine from those of the multiples of the four
    // arguments, by the addition formulas: three products a term in place
    // of two calls, a quarter of the series' cost.
    const Multiples multiples[4] = {multiplesOf(d * k), multiplesOf(m * k), multiplesOf(mPrime * k),
                                    multiplesOf(f * k)};
    double sumL = 0.0;
    double sumR = 0.0;
    for (const Term& term : longitudeTerms) {
        const Angle angle = angleOf(term, multiples);
        const double factor = term.m == 0 ? 1.0 : term.m == 1 || term.m == -1 ? e : e * e;
        sumL += factor * term.sine * angle.sine;
        sumR += factor * term.cosine * angle.cosine;
    }
    double sumB = 0.0;
    for (const Term& term : latitudeTerms) {
        const double factor = term.m == 0 ? 1.0 : term.m == 1 || term.m == -1 ? e : e * e;
        sumB += factor * term.sine * angleOf(term, multiples).sine;
    }
    // Venus, Jupiter and the Earth's flattening.
    sumL += 3958.0 * std::sin(a1 * k) + 1962.0 * std::sin((meanLongitude - f) * k) + 318.0 * std::sin(a2 * k);
    sumB += -2235.0 * std::sin(meanLongitude * k) + 382.0 * std::sin(a3 * k) + 175.0 * std::sin((a1 - f) * k) +
            175.0 * std::sin((a1 + f) * k) + 127.0 * std::sin((meanLongitude - mPrime) * k) -
            115.0 * std::sin((meanLongitude + mPrime) * k);

    // The nutation's main term in longitude, and the true obliquity.
    const SolarNutation earth = solarNutation(t);
    const double nutation = earth.longitude;
    const double epsilon = earth.obliquity;

    ApparentMoon moon;
    moon.longitude = fullTurnAngle(meanLongitude + sumL / 1e6 + nutation);
    moon.latitude = sumB / 1e6;
    moon.distance = meanDistance + sumR / 1000.0;
    const double lambda = moon.longitude * k;
    const double beta = moon.latitude * k;
    const double eps = epsilon * k;
    moon.rightAscension = fullTurnAngle(std::atan2(std::sin(lambda) * std::cos(eps) - std::tan(beta) * std::sin(eps),
                                          std::cos(lambda)) *
                               radiansToDegrees);
    moon.declination =
        std::asin(std::sin(beta) * std::cos(eps) + std::cos(beta) * std::sin(eps) * std::sin(lambda)) *
        radiansToDegrees;
    return moon;
}
