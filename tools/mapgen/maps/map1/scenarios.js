// The built-in scenarios of map 1 (slots 0 to 3): the owner of every region and the regions where
// an army stands at the start. Owners are given by country code (countries), then region by region
// (regions); "modern" takes the present-day country, "from" starts from another slot.
// Country ids: see names.js (the roster's English names).

const all = (keys, id) => Object.fromEntries(keys.map(k => [k, id]));
const words = (s) => s.trim().split(/\s+/);

// The states that left the Union in 1861, with the Indian Territory that joined them.
const confederate = words(`
  virginia northcarolina southcarolina georgia florida alabama mississippi tennessee louisiana
  arkansas oklahoma easttexas southtexas westtexas`);
// The lands Mexico gave up in 1848 (with the Gadsden strip of 1853).
const mexicanCession = words('northcalifornia southcalifornia nevada utah arizona newmexico colorado');
// British North America, British Guiana, Jamaica and British Honduras in the nineteenth century.
const british = {CA: 0, GY: 0, JM: 0, BZ: 0};
// The other colonies of the nineteenth century.
const colonies = {CU: 8, PR: 8, GF: 7, SR: 3, PA: 191};
// Before the War of the Pacific: Tarapaca was Peru's, Antofagasta Bolivia's; Acre was Bolivia's.
const beforePacificWar = {iquique: 194, antofagasta: 195, acre: 195};

export default [
  {
    // 2020: the present-day countries, each with one army.
    slot: 0, name: '2020', modern: true,
    armies: words(`
      virginia quebec mexicocity havana goias buenosaires santiago bogota caracas quito lima lapaz
      asuncion uruguay guyana suriname frenchguiana dominican haiti jamaica puertorico guatemala
      belize honduras salvador nicaragua costarica panama`),
  },
  {
    // 1861, as the Civil War begins: the Confederate States with the Indian Territory, Russian
    // Alaska, British North America, Spain back in Santo Domingo, New Granada with Panama.
    slot: 1, name: '1861', modern: true,
    countries: {...british, ...colonies, DO: 8},
    regions: {...all(confederate, 213), alaska: 11, ...beforePacificWar},
    armies: words(`
      maryland ohio missouri illinois newyork virginia tennessee southcarolina louisiana southtexas
      mexicocity ontario riodejaneiro buenosaires alaska havana dominican frenchguiana suriname haiti
      bogota panama caracas quito lima lapaz santiago asuncion uruguay guatemala honduras salvador
      nicaragua costarica`),
  },
  {
    // 1846, as the war with Mexico begins: Texas annexed and Oregon settled, but California and
    // New Mexico still Mexican; Russian Alaska, British North America.
    slot: 2, name: '1846', modern: true,
    countries: {...british, ...colonies},
    regions: {...all(mexicanCession, 186), alaska: 11, ...beforePacificWar},
    armies: words(`
      maryland southtexas kansas louisiana newyork mexicocity tamaulipas nuevoleon southcalifornia
      newmexico ontario riodejaneiro buenosaires alaska havana frenchguiana suriname haiti dominican
      bogota panama caracas quito lima lapaz santiago asuncion uruguay guatemala honduras salvador
      nicaragua costarica`),
  },
  {
    // 1775, as the Revolution begins: the Thirteen Colonies; Britain with Quebec (to the Ohio since
    // 1774), the Floridas, the Indian lands behind the Proclamation Line and Jamaica; New Spain with
    // Louisiana west of the Mississippi, the Pacific coast and all of Spanish America; Portuguese
    // Brazil, French Saint-Domingue and Cayenne, the Dutch Guianas, Russian Alaska.
    slot: 3, name: '1775',
    countries: {
      US: 214, CA: 0, MX: 214, CU: 214, DO: 214, PR: 214, GT: 214, BZ: 214, HN: 214, SV: 214, NI: 214,
      CR: 214, PA: 214, CO: 214, VE: 214, EC: 214, PE: 214, BO: 214, CL: 214, AR: 214, PY: 214, UY: 214,
      BR: 10, GY: 3, SR: 3, GF: 7, HT: 7, JM: 0,
    },
    regions: {
      ...all(words('maine massachusetts newjersey maryland pennsylvania newyork kentucky virginia northcarolina southcarolina georgia'), 212),
      ...all(words('michigan ohio indiana illinois wisconsin tennessee alabama mississippi florida'), 0),
      alaska: 11,
      britishcolumbia: 214, yukon: 214,
      ...all(words('upperamazon acre rondonia missoes'), 214),
    },
    armies: words(`
      quebec maritimes florida massachusetts newyork virginia mexicocity havana lima bogota
      buenosaires santiago guatemala louisiana southtexas northcalifornia barranquilla riodejaneiro
      riograndedosul haiti suriname alaska`),
  },
];
