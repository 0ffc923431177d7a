// Map 0: Europe, the Middle East and North Africa, 238 regions.
import regionRows from './regions.js';
import seaRows from './seas.js';
import {nativesOf, countryId} from './natives.js';
import tables from './tables.js';
import countryNames from './names.js';
import scenarios from './scenarios.js';

const regions = regionRows.map(([key, code, lat, lon, o = {}]) => ({
  key, code, lat, lon, id: o.id, weight: o.w, name: o.name || key[0].toUpperCase() + key.slice(1),
  natives: nativesOf(code, o.n || []),
}));
const seas = seaRows.map(([key, name, lat, lon, o = {}]) => ({key, name, lat, lon, weight: o.w}));

export default {
  id: 0,
  name: 'Europe, the Middle East and North Africa',
  regionsForWin: 119,
  // Conformal conic projection, as atlases of Europe use; the centre lands on world (0, 0).
  projection: {type: 'conicConformal', rotate: [-21, 0], parallels: [35, 62], center: [21, 47], scale: 3.75},
  bounds: [-2.05, -1.3, 2.05, 1.7],
  area: [-40, 15, 80, 85],          // lon/lat box of the outlines read at all
  resolution: 1500,                 // raster pixels per world unit
  minIslandPx: 6,                   // smaller specks of land are dropped
  islandReach: 0.3,                 // an island without a place joins a region at most this far away
  maxExclavePx: 4000,               // a larger piece of a country without a place is an error
  minCoastalExclavePx: 60,          // a coastal piece this big stays with its country, like an island
  simplify: 1.1,                    // outline tolerance, raster pixels
  maxRegionPoints: 400,
  minSharedPx: 3,                   // shortest border (pixel edges) that makes two areas neighbours
  // Natural Earth outlines and the country codes of the regions placed in them. Outlines not listed
  // are land of no region. Small states join the country around them.
  countries: {
    'United Kingdom': 'GB', 'Isle of Man': 'GB', 'Jersey': 'GB', 'Guernsey': 'GB', 'Gibraltar': 'GB',
    'Germany': 'DE', 'Austria': 'AT', 'Netherlands': 'NL', 'Belgium': 'BE', 'Switzerland': 'CH',
    'Liechtenstein': 'CH', 'Luxembourg': 'LU', 'France': 'FR', 'Monaco': 'FR', 'Spain': 'ES',
    'Andorra': 'ES', 'Italy': 'IT', 'San Marino': 'IT', 'Vatican': 'IT', 'Portugal': 'PT',
    'Russia': 'RU', 'Ukraine': 'UA', 'Belarus': 'BY', 'Poland': 'PL', 'Czechia': 'CZ',
    'Slovakia': 'SK', 'Turkey': 'TR', 'Sweden': 'SE', 'Denmark': 'DK', 'Faeroe Is.': 'DK',
    'Norway': 'NO', 'Iceland': 'IS', 'Finland': 'FI', 'Åland': 'FI', 'Estonia': 'EE',
    'Hungary': 'HU', 'Lithuania': 'LT', 'Latvia': 'LV', 'Ireland': 'IE', 'Greece': 'GR',
    'Romania': 'RO', 'Croatia': 'HR', 'Serbia': 'RS', 'Kosovo': 'RS', 'Albania': 'AL',
    'Slovenia': 'SI', 'Bosnia and Herz.': 'BA', 'Montenegro': 'ME', 'Macedonia': 'MK',
    'Moldova': 'MD', 'Bulgaria': 'BG', 'Georgia': 'GE', 'Azerbaijan': 'AZ', 'Armenia': 'AM',
    'Saudi Arabia': 'SA', 'Iran': 'IR', 'Iraq': 'IQ', 'Syria': 'SY', 'Israel': 'IL',
    'Palestine': 'PS', 'Lebanon': 'LB', 'Kuwait': 'KW', 'Cyprus': 'CY', 'N. Cyprus': 'CY',
    'Cyprus U.N. Buffer Zone': 'CY', 'Akrotiri': 'CY', 'Dhekelia': 'CY', 'Jordan': 'JO',
    'Egypt': 'EG', 'Libya': 'LY', 'Tunisia': 'TN', 'Algeria': 'DZ', 'Morocco': 'MA', 'W. Sahara': 'MA',
  },
  // The outlines show Crimea in Russia; in the present-day borders of the map it is Ukraine's.
  moves: [{from: 'Russia', to: 'UA', point: [34.1, 45.0]}],
  regions,
  seas,
  // Narrow straits that armies cross: land neighbours across water.
  straits: [
    ['istanbul', 'bursa'],        // Bosporus
    ['istanbul', 'izmir'],        // Dardanelles
    ['cosenza', 'palermo'],       // Strait of Messina
    ['simferopol', 'krasnodar'],  // Kerch Strait
    ['copenhagen', 'malmo'],      // Oresund
    ['copenhagen', 'aarhus'],     // Great Belt
    ['seville', 'tetouan'],       // Strait of Gibraltar
    ['ajaccio', 'cagliari'],      // Strait of Bonifacio
  ],
  // Regions across other narrow waters that count as neighbours of each other.
  far: [
    ['london', 'lille'],          // Strait of Dover
    ['belfast', 'edinburgh'],     // North Channel
    ['wales', 'dublin'],          // Irish Sea
    ['norwich', 'amsterdam'],     // Southern Bight of the North Sea
    ['aarhus', 'gothenburg'],     // Kattegat
    ['aarhus', 'oslo'],           // Skagerrak
    ['copenhagen', 'rostock'],    // Fehmarn Belt and Kadet Channel
    ['stockholm', 'turku'],       // Sea of Aland
    ['helsinki', 'tallinn'],      // Gulf of Finland
    ['ajaccio', 'florence'],      // Tuscan Archipelago
    ['bari', 'tirana'],           // Strait of Otranto
    ['palermo', 'tunis'],         // Strait of Sicily
    ['heraklion', 'peloponnese'], // Kythira Strait
    ['nicosia', 'adana'],         // Cilician coast
    ['nicosia', 'beirut'],        // Levantine coast
    ['sinai', 'tabuk'],           // Strait of Tiran
  ],
  maxStraitWidth: 0.03,             // world units of water an army may cross
  maxFarWidth: 0.2,
  scenarios,
  tables,
  countryId,
  countryNames,
};
