// Map 2: the ancient world, from Hibernia and Mauretania to Persia, Arabia and Axum, 180 regions.
import regionRows from './regions.js';
import seaRows from './seas.js';
import lands from './lands.js';
import {nativesOf, landColour} from './natives.js';
import tables from './tables.js';
import countryNames from './names.js';
import scenarios from './scenarios.js';

const regions = regionRows.map(([key, land, lat, lon, o = {}]) => ({
  key, code: land, lat, lon, id: o.id, weight: o.w, name: o.name || key[0].toUpperCase() + key.slice(1),
  natives: nativesOf(key, o.n),
}));
const seas = seaRows.map(([key, name, lat, lon, o = {}]) => ({key, name, lat, lon, weight: o.w}));

export default {
  id: 2,
  name: 'The ancient world',
  regionsForWin: 90,
  // Conformal conic projection centred on the eastern Mediterranean; the centre lands on world (0, 0).
  projection: {type: 'conicConformal', rotate: [-22, 0], parallels: [30, 55], center: [22, 40], scale: 3.75},
  bounds: [-1.85, -1.65, 2.35, 1.42],
  area: [-40, 0, 80, 80],           // lon/lat box of the outlines read at all
  resolution: 1500,
  minIslandPx: 6,
  islandReach: 0.3,
  maxExclavePx: 4000,
  minCoastalExclavePx: 60,
  simplify: 1.1,
  maxRegionPoints: 400,
  minSharedPx: 3,
  // Present-day outlines and the land of antiquity each belongs to; lands.js redraws the frontiers
  // that cross present-day borders. Outlines not listed are land of no region.
  countries: {
    'United Kingdom': 'BRI', 'Isle of Man': 'BRI', 'Ireland': 'HIB',
    'France': 'GAL', 'Belgium': 'GAL', 'Luxembourg': 'GAL', 'Monaco': 'GAL', 'Jersey': 'GAL', 'Guernsey': 'GAL',
    'Spain': 'HIS', 'Portugal': 'HIS', 'Andorra': 'HIS', 'Gibraltar': 'HIS',
    'Italy': 'ITA', 'San Marino': 'ITA', 'Vatican': 'ITA', 'Malta': 'ITA',
    'Switzerland': 'ILL', 'Liechtenstein': 'ILL', 'Austria': 'ILL', 'Slovenia': 'ILL', 'Croatia': 'ILL',
    'Bosnia and Herz.': 'ILL', 'Serbia': 'ILL', 'Kosovo': 'ILL', 'Montenegro': 'ILL', 'Albania': 'ILL',
    'Macedonia': 'ILL', 'Greece': 'ILL', 'Bulgaria': 'ILL', 'Hungary': 'ILL',
    'Germany': 'BAR', 'Netherlands': 'BAR', 'Denmark': 'BAR', 'Poland': 'BAR', 'Czechia': 'BAR',
    'Slovakia': 'BAR', 'Sweden': 'BAR', 'Estonia': 'BAR', 'Latvia': 'BAR', 'Lithuania': 'BAR',
    'Belarus': 'BAR', 'Ukraine': 'BAR', 'Russia': 'BAR', 'Moldova': 'BAR', 'Romania': 'BAR',
    'Turkey': 'ANA', 'Cyprus': 'CYP', 'N. Cyprus': 'CYP', 'Cyprus U.N. Buffer Zone': 'CYP',
    'Akrotiri': 'CYP', 'Dhekelia': 'CYP',
    'Georgia': 'CAU', 'Armenia': 'CAU', 'Azerbaijan': 'CAU',
    'Syria': 'LEV', 'Lebanon': 'LEV', 'Israel': 'LEV', 'Palestine': 'LEV', 'Jordan': 'LEV',
    'Iraq': 'MES', 'Kuwait': 'MES', 'Iran': 'IRN',
    'Saudi Arabia': 'ARA', 'Yemen': 'ARA', 'Oman': 'ARA', 'United Arab Emirates': 'ARA', 'Qatar': 'ARA',
    'Bahrain': 'ARA',
    'Egypt': 'EGY', 'Sudan': 'NUB', 'Eritrea': 'NUB', 'Ethiopia': 'NUB',
    'Libya': 'LBY', 'Tunisia': 'AFR', 'Algeria': 'AFR', 'Morocco': 'AFR',
  },
  moves: [
    {from: 'United Kingdom', to: 'HIB', point: [-6.5, 54.6]},    // the north of Hibernia
    {from: 'Turkey', to: 'ILL', point: [27.0, 41.5]},            // Thrace
    // The islands off Asia go with the Asian coast.
    {from: 'Greece', to: 'ANA', point: [26.3, 39.2]},            // Lesbos
    {from: 'Greece', to: 'ANA', point: [26.0, 38.4]},            // Chios
    {from: 'Greece', to: 'ANA', point: [26.8, 37.72]},           // Samos
    {from: 'Greece', to: 'ANA', point: [26.1, 37.6]},            // Icaria
    {from: 'Greece', to: 'ANA', point: [27.15, 36.85]},          // Cos
    {from: 'Greece', to: 'ANA', point: [28.0, 36.2]},            // Rhodes
  ],
  lands,
  regions,
  seas,
  // Narrow straits that armies cross: land neighbours across water.
  straits: [
    ['constantinopolis', 'nicomedia'],  // Bosporus
    ['constantinopolis', 'pergamum'],   // Hellespont
    ['bruttium', 'syracusae'],          // Fretum Siculum at Messana
    ['taurica', 'kuban'],               // Cimmerian Bosporus
    ['hispalis', 'tingis'],             // Pillars of Hercules
    ['corsica', 'sardinia'],            // Fretum Gallicum at Bonifacio
    ['zealand', 'scania'],              // Oresund
    ['jutland_s', 'zealand'],           // the Belts
    ['zafar', 'axum'],                  // Bab-el-Mandeb
  ],
  // Regions across other narrow waters that count as neighbours of each other.
  far: [
    ['londinium', 'nemetacum'],         // Fretum Gallicum at Gesoriacum
    ['hibernia_n', 'valentia'],         // North Channel
    ['hibernia_s', 'cambria'],          // Mare Hibernicum
    ['jutland_n', 'gothia_w'],          // Kattegat
    ['zealand', 'holstein'],            // Fehmarn Belt
    ['corsica', 'etruria'],             // Ilva and the Tuscan islands
    ['tarentum', 'scodra'],             // Strait of Hydruntum
    ['lilybaeum', 'carthago'],          // Strait of Sicily
    ['creta', 'peloponnesus'],          // Cythera
    ['cyprus', 'tarsus'],               // Cilician coast
    ['cyprus', 'antiochia'],            // Syrian coast
    ['baleares', 'valentia_his'],       // Pityusae
    ['pelusium', 'hegra'],              // Strait of Tiran
    ['omana', 'persis'],                // Strait of Hormuz
  ],
  maxStraitWidth: 0.03,
  maxFarWidth: 0.2,
  countryId: landColour,
  scenarios,
  tables,
  countryNames,
};
