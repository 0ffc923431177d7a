// The built-in scenarios of map 2: slot 0 "400" (the Western and the Eastern Roman Empire, the
// Sassanids, the Huns and the peoples beyond the frontiers) and slot 1 "-200" (Rome, Carthage, the
// Hellenistic kingdoms and the many peoples of that age). One row per region: its owner in 400 and
// in -200, then flags: a4 and a2 an army at the start of that slot, f4 and f2 an owner who holds the
// region as a conquest and is not at home there (see natives.js). Country ids: see names.js.
export const rows = `
  etruria           58 142
  lilybaeum         58 128  f2
  sardinia          58 128  f2
  syracusae         58 141  a2
  latium            58  58  a2
  campania          58  58
  corsica           58  58
  bruttium          58 128  a2 f2
  tarentum          58 128  f2
  apulia            58 248  a2
  aemilia           58 217  a2
  mediolanum        58 145  a4 a2
  genua             58 144  a2
  aquileia          58 143  a4
  londinium         58 153  a4
  camulodunum       58 131
  dumnonia          58 218
  cambria           58 219
  eboracum          58 220  a4 a2
  valentia         104 100  a4
  caledonia        100 100  a2
  hibernia_n       102 102  a4
  hibernia_s       102 102
  lutetia           58 151
  rotomagus         58 153
  armorica          58 150
  caesarodunum      58 151  a2
  limonum           58 149
  burdigala         58 148
  tolosa            58 147  a2
  massalia          58 146  a2
  arverni           58 133  a2
  lugdunum          58 133  a4
  augustodunum      58 152  a2
  nemetacum         58 153  a2
  treveri           58 155  a4 a2
  colonia           58 156  a4
  mogontiacum       58 155  a4
  toxandria         72 156  a4
  tarraco           58  58  a2 f2
  caesaraugusta     58 225
  cantabria         58 226  a2
  gallaecia         58 227  a2
  clunia            58 225  a2
  emerita           58 223  a2
  pax_julia         58 222
  hispalis          58 221  a2
  corduba           58 128  f2 a2
  carthago_nova     58 128  a2 f2
  valentia_his      58 224  a2
  baleares          58 128  f2
  aventicum         58 179  a2
  vindelicia        58 180  a4
  virunum           58 216
  carnuntum         58 217  a4
  aquincum          58 251  a4
  sirmium           58 249  a4 a2
  siscia            58 250
  salona            58 245  a2 a4
  scodra            59 241  a2
  naissus           59 240  a4 a2
  marcianopolis     59 238  a4 a2
  tomis             59 246
  philippopolis     59 239  a2
  serdica           59 239
  constantinopolis  59 130  a4 a2 f2
  thessalonica      59 130  a4 a2
  nicopolis         59 139  a2
  larissa           59 130  a2
  athenae           59 140  a2
  peloponnesus      59 138  a2
  creta             59 237  a2
  nicomedia         59 260  a4 a2
  pergamum          59 261  a2
  sardes            59 254  a2
  halicarnassus     59 263  a2
  lycia             59 263
  phrygia           59 254
  galatia           59 259  a2
  paphlagonia       59 137
  amaseia           59 137  a2
  trapezus          59 257
  caesarea_cap      59 258  a2
  tarsus            59 253  a4
  cyprus            59 262
  theodosiopolis    59 108  a4
  artaxata         108 108  a4 a2
  vaspurakan       108 108
  colchis          113 252  a2
  iberia           112 112  a4
  albania          110 110
  antiochia         59 253  a4 a2
  apamea            59 253  a2
  phoenicia         59 253
  damascus          59 253  a2 a4
  hierosolyma       59 135  a2 f2
  petra             59 264  a4
  edessa            59 108  a4 f2
  amida             59 108  a4
  adiabene         105 255  a4 a2
  ctesiphon        105 253  a4 a2
  hira             119 265  a4
  atropatene       111 111
  media            105 255  a4 a2
  persis           105 256  a2
  qedar            117 265
  hegra            117 264
  yathrib          117 268  f2
  main             118 268  a2
  marib            118 270  a4 a2
  zafar            118 270
  gerrha           123 269
  omana            123 271
  alexandria        59 135  a4 a2
  pelusium          59 135  a2
  memphis           59 135
  hermopolis        59 135
  thebae            59 135  a2
  syene             59 276  f2
  nobatia          124 276
  blemmyes         275 275
  meroe            114 276  f4 a2
  axum             114 114  a4
  cyrene            59 274  a2
  syrtica           58 273  a2
  tripolis          58 128
  garamantes       116 116
  carthago          58 128  a4 a2
  byzacena          58 128
  gaetulia         115 277
  cirta             58 272  a2
  sitifis           58 272
  caesarea          58 272
  mauri            120 272  a2 a4
  tingis            58 120  a4 a2
  atlas            120 115
  frisia            84 171
  saxonia           84 171  a4
  cherusci          85 168
  main_river        71 134  a4
  alamannia         67 179  a4
  thuringia         85 134
  bohemia           77 217  a2
  moravia           78 217  a4
  silesia           76  76  a4 a2
  vistula          228 178
  pomerania         79  79
  brandenburg       75 134
  mecklenburg       86 177
  holstein          84 177  a2
  angeln            68 177
  jutland_s         99 177  a4 a2
  jutland_n         99 177
  zealand           99 177  a4
  scania            98 177
  gothia_w          98  98
  gothia_e          98  98
  masovia           89  89
  galicia           76  76
  aestii           228 228
  lithuania        228 228
  belarus           89  89
  volhynia          89  89
  podolia           88 236  a2
  kiev              88 236
  chernigov         87 229
  poltava           87 232
  don               87 229
  crisana           73 230
  transylvania      73 246  a4
  wallachia        127 246  a4 a2 f4
  moldavia          74  69  a2 a4
  bessarabia       127  69
  olbia            127 233  a2 a4
  taurica           74 235  a2
  tanais           127 232  a4
  volga            127 231  a4 a2
  caspia           127 231
  kuban            129 234  a2
  alania           129 234
`.trim().split('\n').map(line => {
  const [key, o400, o200, ...flags] = line.trim().split(/\s+/);
  return {key, o400: Number(o400), o200: Number(o200), flags: new Set(flags)};
});

const slot = (s, name, owner, army) => ({
  slot: s, name,
  regions: Object.fromEntries(rows.map(r => [r.key, r[owner]])),
  armies: rows.filter(r => r.flags.has(army)).map(r => r.key),
});

export default [
  slot(0, '400', 'o400', 'a4'),
  slot(1, '-200', 'o200', 'a2'),
];
