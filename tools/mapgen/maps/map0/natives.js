// Country ids of the roster by the country code of the regions: the present-day country (the owner
// of the region in the "2013" scenario) and the native owners a region has by default.
export const countryId = {
  GB: 0, DE: 1, AT: 2, NL: 3, BE: 4, CH: 5, LU: 6, FR: 7, ES: 8, IT: 9, PT: 10, RU: 11, UA: 12,
  BY: 13, PL: 14, CZ: 15, SK: 16, TR: 17, SE: 18, DK: 19, NO: 20, IS: 21, FI: 22, EE: 23, HU: 24,
  LT: 25, LV: 26, IE: 27, GR: 28, RO: 29, HR: 30, RS: 31, AL: 32, SI: 33, BA: 34, ME: 35, MK: 36,
  MD: 37, BG: 38, GE: 39, AZ: 40, AM: 41, SA: 42, IR: 43, IQ: 44, SY: 45, IL: 46, LB: 47, KW: 48,
  CY: 49, JO: 50, EG: 51, LY: 52, TN: 53, DZ: 54, MA: 55, PS: 160,
};

// Countries at home in every region of a code besides the present-day one: the empires and unions
// whose heartland it is (German Empire, German Reich; Russian Empire, Soviet Union; Austria-Hungary;
// Yugoslavia; Poland-Lithuania).
const extra = {
  DE: [161, 157], RU: [162, 158], AT: [163], HU: [163], PL: [173], LT: [173],
  RS: [159], HR: [159], SI: [159], BA: [159], ME: [159], MK: [159],
};

export function nativesOf(code, more) {
  const list = code === 'PS' ? [] : [countryId[code]];
  for (const id of [...(extra[code] || []), ...more]) if (!list.includes(id)) list.push(id);
  return list;
}
