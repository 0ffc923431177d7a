// Country ids of the roster by the country code of the regions: the present-day country (the owner
// of the region in the "2020" scenario) and the native owners a region has by default.
export const countryId = {
  US: 184, CA: 185, MX: 186, CU: 187, BR: 188, AR: 189, CL: 190, CO: 191, VE: 192, EC: 193,
  PE: 194, BO: 195, PY: 196, UY: 197, GY: 198, SR: 199, GF: 200, DO: 201, HT: 202, JM: 203,
  PR: 204, GT: 205, BZ: 206, HN: 207, SV: 208, NI: 209, CR: 210, PA: 211,
};

// Countries at home in every region of a code besides the present-day one: New Spain in Mexico,
// Central America and the Spanish Caribbean (the lands of its viceroyalty), Colombia in Panama
// (which it held until 1903). The states within a country (the Thirteen Colonies, the Confederate
// States, Texas, Florida, California, Quebec, Nova Scotia) are given region by region in regions.js.
const extra = {
  MX: [214], GT: [214], BZ: [214], HN: [214], SV: [214], NI: [214], CR: [214], CU: [214],
  DO: [214], PR: [214], PA: [191],
};

export function nativesOf(code, more) {
  const list = [countryId[code]];
  for (const id of [...(extra[code] || []), ...more]) if (!list.includes(id)) list.push(id);
  return list;
}
