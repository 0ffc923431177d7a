// Map 1: North, Central and South America and the Caribbean, 162 regions.
import regionRows from './regions.js';
import seaRows from './seas.js';
import {nativesOf, countryId} from './natives.js';
import tables from './tables.js';
import countryNames from './names.js';
import scenarios from './scenarios.js';

const regions = regionRows.map(([key, code, lat, lon, o = {}]) => ({
  key, code, lat, lon, id: o.id, weight: o.w, islandReach: o.reach,
  name: o.name || key[0].toUpperCase() + key.slice(1),
  natives: nativesOf(code, o.n || []),
}));
const seas = seaRows.map(([key, name, lat, lon, o = {}]) => ({key, name, lat, lon, weight: o.w}));

export default {
  id: 1,
  name: 'North, Central and South America',
  regionsForWin: 81,
  // Lambert azimuthal equal-area projection centred on the Americas, as atlases of the western
  // hemisphere use; the centre (88 W, 10 N) lands on world (0, 0), north is up along 88 W.
  projection: {type: 'azimuthalEqualArea', rotate: [88, -10], center: [-88, 10], scale: 1.75},
  bounds: [-1.3, -2.0, 1.7, 2.17],
  area: [-180, -62, 0, 85],         // lon/lat box of the outlines read at all
  resolution: 1500,                 // raster pixels per world unit
  minIslandPx: 6,                   // smaller specks of land are dropped
  minWaterPx: 40,                   // smaller specks of water within land are filled
  minRegionIslandPx: 300,           // smaller islands stay land of no region (the Arctic has thousands)
  islandReach: 0.3,                 // an island without a place joins a region at most this far away
  maxExclavePx: 4000,               // a larger piece of a country without a place is an error
  minCoastalExclavePx: 60,          // a coastal piece this big stays with its country, like an island
  simplify: 1.1,                    // outline tolerance, raster pixels
  maxRegionPoints: 480,
  minSharedPx: 3,                   // shortest border (pixel edges) that makes two areas neighbours
  // The Great Lakes and the other large lakes are water, not land of the countries around them.
  lakes: {files: ['north-america_50m', 'south-america_50m'], minPx: 400},
  // Natural Earth outlines and the country codes of the regions placed in them. Outlines not listed
  // are land of no region (Greenland, the Bahamas, the Lesser Antilles, the Falklands...).
  countries: {
    'United States of America': 'US', 'Canada': 'CA', 'Mexico': 'MX', 'Cuba': 'CU',
    'USNB Guantanamo Bay': 'CU', 'Jamaica': 'JM', 'Haiti': 'HT', 'Dominican Rep.': 'DO',
    'Puerto Rico': 'PR', 'Guatemala': 'GT', 'Belize': 'BZ', 'Honduras': 'HN', 'El Salvador': 'SV',
    'Nicaragua': 'NI', 'Costa Rica': 'CR', 'Panama': 'PA', 'Colombia': 'CO', 'Venezuela': 'VE',
    'Guyana': 'GY', 'Suriname': 'SR', 'Ecuador': 'EC', 'Peru': 'PE', 'Bolivia': 'BO', 'Chile': 'CL',
    'Argentina': 'AR', 'Paraguay': 'PY', 'Uruguay': 'UY', 'Brazil': 'BR',
  },
  // French Guiana is a part of France's outline.
  moves: [{from: 'France', to: 'GF', point: [-53.0, 4.0]}],
  regions,
  seas,
  // Narrow straits that armies cross: land neighbours across water.
  straits: [
    ['newfoundland', 'northernquebec'],   // Strait of Belle Isle
    ['nunavut', 'manitoba'],              // Fury and Hecla Strait (Baffin Island)
    ['nunavut', 'northwest'],             // the channels of the Arctic islands
    ['michigan', 'wisconsin'],            // Straits of Mackinac
    ['buenosaires', 'uruguay'],           // the Parana delta and the lower Uruguay
    ['amapa', 'belem'],                   // the mouth of the Amazon
  ],
  // Regions across other narrow waters that count as neighbours of each other.
  far: [
    ['florida', 'havana'],                // Straits of Florida
    ['yucatan', 'havana'],                // Yucatan Channel
    ['santiagodecuba', 'haiti'],          // Windward Passage
    ['santiagodecuba', 'jamaica'],        // Cayman Trench, Jamaica and Cuba
    ['haiti', 'jamaica'],                 // Jamaica Channel
    ['dominican', 'puertorico'],          // Mona Passage
    ['newfoundland', 'maritimes'],        // Cabot Strait
    ['nunavut', 'northernquebec'],        // Hudson Strait
    ['ohio', 'ontario'],                  // Lake Erie
    ['bajasur', 'sonora'],                // Gulf of California, Santa Rosalia and Guaymas
    ['bajasur', 'sinaloa'],               // mouth of the Gulf of California
    ['belize', 'honduras'],               // Gulf of Honduras
    ['salvador', 'nicaragua'],            // Gulf of Fonseca
  ],
  maxStraitWidth: 0.03,             // world units of water an army may cross
  maxFarWidth: 0.2,
  scenarios,
  tables,
  countryId,
  countryNames,
};
