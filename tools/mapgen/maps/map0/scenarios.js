// The built-in scenarios of map 0 (slots 0 to 6): the owner of every region and the regions where
// an army stands at the start. Owners are given by country code (countries), then region by region
// (regions); "modern" takes the present-day country, "from" starts from another slot.
// Country ids: see names.js (the roster's English names).

const all = (keys, id) => Object.fromEntries(keys.map(k => [k, id]));
const words = (s) => s.trim().split(/\s+/);

export default [
  {
    // 2013: the present-day countries, the West Bank held by Israel.
    slot: 0, name: '2013', modern: true, regions: {westbank: 46},
    armies: words(`
      london edinburgh berlin cologne vienna amsterdam wallonia bern zurich paris marseille madrid
      seville rome milan lisbon moscow petersburg kaliningrad rostov smolensk stavropol murmansk kyiv
      donetsk odesa minsk warsaw gdansk prague slovakia ankara istanbul erzurum diyarbakir stockholm
      copenhagen oslo helsinki tallinn budapest vilnius riga dublin athens thessaloniki bucharest
      zagreb belgrade tirana sarajevo podgorica skopje chisinau sofia tbilisi baku yerevan riyadh
      medina tehran tabriz baghdad damascus aleppo telaviv beirut kuwait nicosia amman cairo sinai
      tripoli tunis algiers rabat`),
  },
  {
    // 1950: the Soviet Union within its post-war borders, two German states, Yugoslavia,
    // Czechoslovakia; Spain keeps its Moroccan zone and Jordan the West Bank.
    slot: 1, name: '1950', modern: true,
    countries: {
      RU: 158, UA: 158, BY: 158, EE: 158, LV: 158, LT: 158, MD: 158, GE: 158, AZ: 158, AM: 158,
      SI: 159, HR: 159, RS: 159, BA: 159, ME: 159, MK: 159, SK: 15, PS: 50,
    },
    regions: {
      ...all(words('hamburg hannover cologne frankfurt stuttgart munich nuremberg'), 182),
      ...all(words('berlin rostock dresden magdeburg'), 183),
      tetouan: 8,
    },
    armies: words(`
      moscow petersburg kaliningrad kyiv minsk riga odesa tbilisi rostov murmansk lviv vilnius
      tallinn smolensk brest stavropol chisinau frankfurt munich berlin london edinburgh paris marseille amsterdam
      wallonia bern zurich zagreb belgrade sarajevo vienna prague budapest warsaw poznan bucharest
      sofia tirana athens thessaloniki rome milan madrid tetouan lisbon dublin copenhagen oslo
      stockholm helsinki ankara istanbul erzurum riyadh tehran baghdad damascus telaviv beirut amman
      cairo rabat`),
  },
  {
    // 1941, as the war in the east begins: the German Reich holds or occupies most of the
    // continent (with its allies Hungary, Romania and Slovakia counted in), Vichy France keeps the
    // south and its colonies, Britain holds Egypt, Iraq and the Levant mandates.
    slot: 2, name: '1941',
    countries: {
      DE: 157, AT: 157, CZ: 157, SK: 157, HU: 157, PL: 157, NL: 157, BE: 157, LU: 157, DK: 157,
      NO: 157, SI: 157, HR: 157, RS: 157, BA: 157, RO: 157,
      RU: 158, UA: 158, BY: 158, EE: 158, LV: 158, LT: 158, MD: 158, GE: 158, AZ: 158, AM: 158,
      GB: 0, CY: 0, IL: 0, PS: 0, JO: 0, KW: 0, EG: 0, IQ: 0,
      FR: 157, DZ: 7, TN: 7, MA: 7, SY: 7, LB: 7,
      IT: 9, AL: 9, ME: 9, LY: 9, FI: 22, BG: 38, MK: 38, TR: 17, ES: 8, PT: 10, SE: 18, CH: 5,
      IE: 27, IR: 43, SA: 42, IS: 21, GR: 157,
    },
    regions: {
      kaliningrad: 157, uzhhorod: 157, tabriz: 158, tetouan: 8,
      toulouse: 7, marseille: 7, lyon: 7, ajaccio: 7,
      ioannina: 9, thessaloniki: 38,
    },
    armies: words(`
      berlin warsaw lublin olsztyn kaliningrad wallonia paris rouen oslo athens belgrade bucharest
      iasi debrecen krakow moscow petersburg minsk brest kyiv lviv lutsk riga kaunas vilnius odesa
      chisinau smolensk karelia murmansk tbilisi tabriz london alexandria cairo baghdad telaviv
      edinburgh marseille algiers damascus rome tripoli benghazi tirana ioannina helsinki kuopio
      oulu sofia ankara istanbul madrid stockholm tehran zurich`),
  },
  {
    // 1939, as the war begins: Germany with Austria, East Prussia, Pomerania and Silesia; the
    // Soviet Union moving into eastern Poland; France and Britain with their empires.
    slot: 3, name: '1939', modern: true,
    countries: {
      DE: 157, AT: 157,
      RU: 158, UA: 158, BY: 158, GE: 158, AZ: 158, AM: 158,
      SI: 159, HR: 159, RS: 159, BA: 159, ME: 159, MK: 159,
      DZ: 7, TN: 7, MA: 7, SY: 7, LB: 7,
      CY: 0, IL: 0, PS: 0, JO: 0, KW: 0, EG: 0, IQ: 0,
      AL: 9, LY: 9, MD: 29,
    },
    regions: {
      kaliningrad: 157, szczecin: 157, wroclaw: 157,
      lviv: 14, uzhhorod: 24, tetouan: 8,
    },
    armies: words(`
      berlin cologne kaliningrad szczecin wroclaw vienna munich moscow petersburg minsk kyiv brest
      smolensk tbilisi murmansk karelia odesa paris alsace lorraine algiers damascus london
      edinburgh cairo alexandria baghdad warsaw poznan krakow lviv prague rome milan tripoli tirana
      zagreb belgrade amsterdam wallonia zurich copenhagen oslo stockholm helsinki tallinn riga
      kaunas budapest bucharest sofia athens ankara istanbul madrid lisbon dublin`),
  },
  {
    // 1914: the German Empire with Alsace-Lorraine and the Prussian east; Austria-Hungary with
    // Galicia, Bosnia and Transylvania; the Russian Empire with Finland, Congress Poland and its
    // zones of northern Persia; the Ottoman Empire with the Levant, Mesopotamia and the Hejaz.
    slot: 4, name: '1914', modern: true,
    countries: {
      DE: 161,
      RU: 162, UA: 162, BY: 162, EE: 162, LV: 162, LT: 162, FI: 162, MD: 162, GE: 162, AZ: 162, AM: 162,
      AT: 163, CZ: 163, SK: 163, HU: 163, SI: 163, HR: 163, BA: 163,
      SY: 17, LB: 17, IL: 17, PS: 17, JO: 17, IQ: 17,
      DZ: 7, TN: 7, MA: 7,
      IE: 0, EG: 0, CY: 0, KW: 0,
      LY: 9, IS: 19, MK: 31,
    },
    regions: {
      kaliningrad: 161, szczecin: 161, gdansk: 161, olsztyn: 161, poznan: 161, wroclaw: 161, alsace: 161,
      warsaw: 162, lodz: 162, lublin: 162, tabriz: 162, mashhad: 162,
      krakow: 163, lviv: 163, ivanofrankivsk: 163, uzhhorod: 163, cluj: 163, timisoara: 163,
      tabuk: 17, medina: 17, hail: 17, tetouan: 8,
    },
    armies: words(`
      berlin kaliningrad olsztyn cologne alsace poznan wroclaw munich petersburg moscow warsaw
      vilnius lublin kyiv odesa tbilisi riga minsk vienna prague budapest lviv krakow sarajevo
      innsbruck paris lorraine lille algiers rabat london cairo edinburgh wallonia brussels
      amsterdam eindhoven zurich istanbul ankara erzurum baghdad damascus medina izmir rome milan
      tripoli belgrade nis podgorica bucharest sofia athens madrid lisbon oslo`),
  },
  {
    // 1812, the summer of the invasion of Russia: the Grande Armee holds Lithuania, Belarus and
    // Smolensk for the Duchy of Warsaw, the Prussians Courland; France reaches the Rhine;
    // the Confederation of the Rhine, the kingdoms of Italy, Naples and Sicily; the Ottoman Empire
    // from Bosnia to Algiers; Persia still holds Erivan and Nakhchivan.
    slot: 5, name: '1812',
    countries: {
      RU: 162, UA: 162, EE: 162, LV: 162, FI: 162, MD: 162, GE: 162,
      AT: 2, CZ: 2, SK: 2, HU: 2, SI: 2, HR: 2,
      FR: 7, TR: 17, GR: 17, BG: 17, RO: 17, SY: 17, LB: 17, IL: 17, PS: 17, JO: 17, IQ: 17, EG: 17,
      TN: 17, DZ: 17, CY: 17,
      GB: 0, IE: 0, ES: 8, PT: 10, NL: 3, CH: 5, SE: 18, DK: 19, NO: 19, IS: 19, IT: 9,
      BY: 14, LT: 14, PL: 14, IR: 43, AM: 43, SA: 42, KW: 48, LY: 167, MA: 55, ME: 35,
    },
    regions: {
      kaliningrad: 164, olsztyn: 164, gdansk: 164, szczecin: 164, wroclaw: 164, berlin: 164, liepaja: 164,
      krakow: 2, lviv: 2, ivanofrankivsk: 2, uzhhorod: 2, cluj: 2, timisoara: 2,
      wallonia: 7, brussels: 7, luxembourg: 7, cologne: 7,
      smolensk: 14, grozny: 126, makhachkala: 125, nalchik: 129,
      baku: 162, nakhchivan: 43,
      belgrade: 31, nis: 17, pristina: 17, sarajevo: 17, skopje: 17, tirana: 17,
      hamburg: 19, rostock: 18, hannover: 175, magdeburg: 175, frankfurt: 175, stuttgart: 64,
      munich: 60, nuremberg: 60, dresden: 61,
      naples: 95, bari: 95, cosenza: 95, palermo: 96, cagliari: 97,
    },
    armies: words(`
      amsterdam luxembourg brussels paris lille vilnius smolensk minsk warsaw kaunas madrid
      barcelona valencia lisbon london edinburgh moscow petersburg riga kyiv chisinau tbilisi tver
      bryansk novgorod odesa vienna prague lviv zagreb berlin liepaja istanbul ankara sofia
      bucharest cairo baghdad erzurum thessaloniki damascus stockholm copenhagen oslo munich
      stuttgart dresden magdeburg milan naples palermo tabriz tehran bern belgrade podgorica fes
      riyadh grozny nalchik cagliari tripoli`),
  },
  {
    // 1700, on the eve of the Great Northern War and the War of the Spanish Succession: Sweden
    // around the Baltic, Poland-Lithuania, the Tsardom before Ingria and the Black Sea, the
    // Habsburg lands after Karlowitz, Spain with its Netherlands and Italian kingdoms, Venice in
    // the Morea and Dalmatia, the Ottoman Empire at its widest, the Safavids in the Caucasus.
    slot: 6, name: '1700',
    countries: {
      RU: 162, TR: 17, CY: 17, GR: 17, BG: 17, RO: 17, MD: 17, RS: 17, BA: 17, MK: 17, AL: 17,
      SY: 17, LB: 17, IL: 17, PS: 17, JO: 17, IQ: 17, EG: 17, LY: 17, TN: 17, DZ: 17,
      ES: 8, AT: 2, CZ: 2, SK: 2, HU: 2, SI: 2, HR: 2,
      PL: 173, LT: 173, BY: 173, GB: 0, IE: 0, NL: 3, SE: 18, FI: 18, EE: 18, DK: 19, NO: 19, IS: 19,
      FR: 7, PT: 10, CH: 5, ME: 35, IR: 43, GE: 43, AM: 43, AZ: 43, SA: 166, KW: 166, MA: 55,
    },
    regions: {
      kaliningrad: 164, olsztyn: 164, berlin: 164, szczecin: 164, magdeburg: 164,
      wallonia: 8, brussels: 8, luxembourg: 8, milan: 8, naples: 8, bari: 8, cosenza: 8, palermo: 8, cagliari: 8,
      wroclaw: 2, cluj: 2, uzhhorod: 2, split: 91, timisoara: 17, ivanofrankivsk: 17,
      petersburg: 18, riga: 18, liepaja: 154,
      grozny: 125, makhachkala: 125, nalchik: 129,
      krasnodar: 169, stavropol: 169, simferopol: 169, odesa: 169,
      kyiv: 162, kharkiv: 162, donetsk: 162, chernihiv: 162, zhytomyr: 172, dnipro: 136,
      lviv: 173, lutsk: 173,
      tabuk: 17, medina: 17, edinburgh: 56, inverness: 56, hamburg: 19,
      dresden: 61, hannover: 174, munich: 60, nuremberg: 60, stuttgart: 64, cologne: 175, frankfurt: 175,
      rostock: 66, turin: 93, genoa: 176, venice: 91, peloponnese: 91, florence: 94, rome: 165,
    },
    armies: words(`
      amsterdam wallonia brussels madrid milan naples barcelona zagreb vienna budapest stockholm
      tallinn riga novgorod pskov moscow voronezh rostov dresden warsaw vilnius krakow lviv
      copenhagen hamburg istanbul belgrade cairo baghdad ankara erzurum sofia lille alsace lyon
      london berlin munich simferopol tehran isfahan tbilisi zhytomyr dnipro venice turin rome
      lisbon edinburgh fes riyadh hannover cologne stuttgart genoa liepaja florence makhachkala
      podgorica oslo`),
  },
];
