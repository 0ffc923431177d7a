"""Who each country id is: its English name, a rough centre (longitude, latitude) with a rough radius
in km, and the maps it plays on. Only the colour picker uses the positions: countries whose circles
come close are treated as likely neighbours, so their map colours are kept far apart."""

NAMES = [
    "England", "Germany", "Austria", "Netherlands", "Belgium", "Switzerland", "Luxembourg", "France", "Spain", "Italy",
    "Portugal", "Russia", "Ukraine", "Belarus", "Poland", "Czech Republic", "Slovakia", "Turkey", "Sweden", "Denmark",
    "Norway", "Iceland", "Finland", "Estonia", "Hungary", "Lithuania", "Latvia", "Ireland", "Greece", "Romania",
    "Croatia", "Serbia", "Albania", "Slovenia", "Bosnia", "Montenegro", "Macedonia", "Moldavia", "Bulgaria", "Georgia",
    "Azerbaijan", "Armenia", "Saudi Arabia", "Iran", "Iraq", "Syria", "Israel", "Lebanon", "Kuwait", "Cyprus",
    "Jordan", "Egypt", "Libya", "Tunisia", "Algeria", "Morocco", "Scotland", "Wales", "Rome", "Eastern Roman Empire",
    "Bavaria", "Saxony", "Oldenburg", "Hesse", "Baden-Wurttemberg", "Brandenburg", "Mecklenburg", "Alamans", "Angles", "Bastarnae",
    "Brittany", "Burgundians", "Franks", "Gepids", "Greuthungians", "Longobards", "Lugians", "Marcomans", "Quadians", "Rugians",
    "Corsica", "Catalonia", "Aragon", "Navarre", "Saxons", "Thuringians", "Varinians", "Anteans", "Sclavenians", "Venedians",
    "Danes", "Veneto", "Lombardy", "Piedmont", "Tuscany", "Naples", "Sicily", "Sardinia", "Geates", "Jutes",
    "Caledonians", "Yaroslavl", "Ebdanians", "Ryazan", "Picts", "Sassanid Empire", "Abasgia", "Novgorod", "Armenia", "Pskov",
    "Ardhan", "Atropatene", "Kartli", "Lazica", "Axum", "Gaetulians", "Garamantians", "Ghassanids", "Himyar", "Lakhmids",
    "Maurians", "Rostov", "Stavropol", "Mazun", "Nobatia", "Dagestan", "Chechnya", "Huns", "Carthago", "Karachay-Cherkessia",
    "Macedon", "Iceni", "Zhytomyr", "Arverni", "Suebi", "Egypt", "Zaporizhzhia", "Pontus", "Sparta", "Epirus",
    "Athens", "Syracuse", "Etruscan", "Veneti", "Liguria", "Insubres", "Massalia", "Volcae", "Vivisci", "Pictones",
    "Namnetes", "Carnutes", "Aedui", "Atrebartes", "Courland", "Treverii", "Nervii", "German Reich", "Soviet Union", "Yugoslavia",
    "Palestine", "German Empire", "Russian Empire", "Austria-Hungary", "Prussia", "Papal States", "Nadj", "Tripoli", "Cheruscki", "Crimeam Khanate",
    "Cleves", "Frisii", "Hetmanate", "Poland-Lithuania", "Hannover", "Westphalia", "Liguria", "Cimbri", "Gutones", "Helvetii",
    "Raeti", "Livonia", "Germany (West)", "Germany (East)", "United States", "Canada", "Mexico", "Cuba", "Brazil", "Argentina",
    "Chile", "Colombia", "Venezuela", "Ecuador", "Peru", "Bolivia", "Paraguay", "Uruguay", "Guyana", "Suriname",
    "French Guiana", "Dominican Republic", "Haiti", "Jamaica", "Puerto Rico", "Guatemala", "Belize", "Honduras", "Salvador", "Nicaragua",
    "Costa Rica", "Panama", "Thirteen Colonies", "Confederate States", "New Spain", "Canada", "Nori", "Boii", "Dumonii", "Demetae",
    "Brigantes", "Turdetani", "Celtici", "Lusitani", "Edetani", "Arevaci", "Cantabri", "Gallaeci", "Aestii", "Budini",
    "Anartes", "Aorsoi", "Roxolani", "Scythia", "Siraces", "Cimmeria", "Catiaroi", "Knossos", "Tylis", "Odryssia",
    "Triballi", "Ardiaei", "Daorsi", "Florida", "Texas", "Delmetae", "Getae", "California", "Apulii", "Scordisci",
    "Breuci", "Eravisci", "Colchis", "Seleucid", "Sardes", "Media", "Persia", "Trapezos", "Cappadocia", "Galatia",
    "Bityhnia", "Pergamon", "Cyprus", "Rhodos", "Nabataea", "Qidri", "Quebec", "Nova Scotia", "Ma In", "Gerrhea",
    "Saba", "Mascat", "Masaesyli", "Nasamones", "Cyrenaica", "Blemmyes", "Meroe", "Libue",
]
assert len(NAMES) == 278

# id: (longitude, latitude, radius km). Radii are rough extents of the country as the scenarios draw it.
POS = {
    0: (-1.5, 52.5, 300), 1: (10.5, 51, 350), 2: (14.5, 47.5, 250), 3: (5.5, 52.2, 150), 4: (4.5, 50.6, 120),
    5: (8.2, 46.8, 130), 6: (6.1, 49.7, 60), 7: (2.5, 46.5, 450), 8: (-3.7, 40.2, 450), 9: (12.5, 42.5, 450),
    10: (-8.2, 39.6, 200), 11: (40, 56, 1500), 12: (31, 49, 500), 13: (28, 53.5, 300), 14: (19.5, 52, 330),
    15: (15.5, 49.8, 200), 16: (19.5, 48.7, 150), 17: (35, 39, 700), 18: (16, 62, 550), 19: (10, 56, 150),
    20: (10, 62, 500), 21: (-19, 65, 200), 22: (26, 63, 400), 23: (25.5, 58.7, 130), 24: (19.5, 47.2, 200),
    25: (24, 55.3, 150), 26: (24.8, 56.9, 150), 27: (-8, 53.3, 200), 28: (22, 39.3, 300), 29: (25, 45.9, 300),
    30: (16, 45.2, 200), 31: (20.8, 44, 170), 32: (20, 41.2, 100), 33: (14.8, 46.1, 80), 34: (17.8, 44.2, 130),
    35: (19.3, 42.8, 70), 36: (21.7, 41.6, 90), 37: (28.5, 47.2, 130), 38: (25.3, 42.7, 220), 39: (43.5, 42.2, 180),
    40: (47.5, 40.3, 180), 41: (45, 40.2, 120), 42: (45, 24, 900), 43: (53, 32.5, 800), 44: (44, 33, 350),
    45: (38.5, 35, 250), 46: (34.9, 31.5, 100), 47: (35.8, 33.9, 60), 48: (47.7, 29.3, 70), 49: (33.2, 35, 80),
    50: (36.5, 31, 180), 51: (30, 27, 550), 52: (17, 27, 800), 53: (9.5, 34, 250), 54: (3, 28, 900),
    55: (-6, 32, 400), 56: (-4, 56.8, 200), 57: (-3.7, 52.3, 100), 58: (10, 43, 1100), 59: (30, 36, 1000),
    60: (11.5, 48.8, 180), 61: (13.2, 51, 120), 62: (8.2, 53.1, 80), 63: (9, 50.6, 110), 64: (9, 48.5, 140),
    65: (13.3, 52.5, 160), 66: (12.2, 53.7, 110), 67: (9, 48, 200), 68: (9.5, 54.5, 100), 69: (27, 47, 200),
    70: (-3, 48.1, 150), 71: (8, 50, 200), 72: (6, 51.5, 250), 73: (22, 47, 200), 74: (33, 48, 350),
    75: (16, 49, 200), 76: (17, 51, 200), 77: (14, 49.5, 180), 78: (18, 48.5, 150), 79: (15.5, 48.3, 120),
    80: (9, 42.1, 70), 81: (1.5, 41.8, 150), 82: (-0.9, 41.6, 160), 83: (-1.7, 42.7, 100), 84: (9, 53, 200),
    85: (11, 51, 150), 86: (11.5, 53.8, 120), 87: (30, 50, 350), 88: (26, 46, 250), 89: (22, 53, 250),
    90: (11, 55.8, 150), 91: (12.3, 45.6, 120), 92: (9.6, 45.6, 110), 93: (7.7, 45, 110), 94: (11.2, 43.4, 110),
    95: (15, 40.8, 220), 96: (14.2, 37.5, 130), 97: (9, 40, 120), 98: (13, 58, 250), 99: (9, 56.2, 130),
    100: (-4.5, 57, 200), 101: (39.9, 57.6, 150), 102: (-6.5, 53.5, 150), 103: (40, 54.5, 180), 104: (-3, 57.5, 150),
    105: (52, 32, 900), 106: (41, 43.2, 100), 107: (31.3, 58.5, 300), 108: (44.5, 39.8, 200), 109: (28.3, 57.8, 120),
    110: (42.7, 41.1, 80), 111: (47, 38, 200), 112: (44.5, 41.8, 120), 113: (42, 42, 100), 114: (38.7, 14.1, 400),
    115: (3, 31, 500), 116: (13, 26, 500), 117: (37, 32, 250), 118: (45, 15, 300), 119: (44, 31, 300),
    120: (-5, 34, 400), 121: (39.4, 57.2, 100), 122: (42, 45, 150), 123: (57, 22.5, 300), 124: (31, 21, 300),
    125: (47, 42.5, 130), 126: (45.7, 43.3, 80), 127: (32, 47, 600), 128: (10, 36.5, 400), 129: (41.8, 43.8, 90),
    130: (22.5, 40.8, 250), 131: (1, 52.6, 100), 132: (28.7, 50.3, 120), 133: (3, 45.5, 150), 134: (11, 52, 250),
    135: (31, 27, 550), 136: (35, 47.5, 150), 137: (36.5, 40.8, 220), 138: (22.4, 37.1, 80), 139: (20.7, 39.6, 100),
    140: (23.7, 38, 80), 141: (15, 37.1, 100), 142: (11.5, 43, 150), 143: (12, 45.5, 100), 144: (8.5, 44.3, 100),
    145: (9.2, 45.5, 100), 146: (5.4, 43.3, 80), 147: (2.5, 43.6, 150), 148: (-0.6, 44.8, 110), 149: (-0.3, 46.6, 110),
    150: (-1.5, 47.2, 90), 151: (1.5, 48, 110), 152: (4, 47, 130), 153: (2.5, 50.3, 100), 154: (22.5, 56.8, 110),
    155: (6.6, 49.8, 100), 156: (4, 50.6, 100), 157: (11, 51, 450), 158: (40, 55, 1800), 159: (19, 44, 330),
    160: (35.2, 31.9, 50), 161: (11, 51.5, 450), 162: (40, 55, 1800), 163: (17, 47.5, 450), 164: (15, 53, 350),
    165: (12.5, 43, 130), 166: (45, 25, 500), 167: (13.2, 31, 300), 168: (9.5, 52, 150), 169: (34, 45.3, 200),
    170: (6.1, 51.8, 60), 171: (6, 53.1, 120), 172: (32, 50, 250), 173: (22, 53, 550), 174: (9.7, 52.4, 130),
    175: (7.6, 51.9, 110), 176: (8.9, 44.4, 80), 177: (9.3, 56.5, 130), 178: (18.5, 53.5, 150), 179: (7.5, 47, 130),
    180: (10, 46.8, 110), 181: (25, 57.5, 200), 182: (8.5, 50.5, 300), 183: (12.8, 52, 200),
    184: (-98, 39, 1900), 185: (-100, 56, 1900), 186: (-102, 23.5, 900), 187: (-79, 21.8, 350), 188: (-51, -10, 1700),
    189: (-64, -34, 900), 190: (-71, -33, 700), 191: (-73, 4.5, 500), 192: (-66, 7, 450), 193: (-78.5, -1.5, 250),
    194: (-75, -9, 550), 195: (-64.5, -16.5, 450), 196: (-58, -23.5, 300), 197: (-56, -32.8, 200), 198: (-59, 5, 200),
    199: (-55.8, 4, 150), 200: (-53, 4, 130), 201: (-70.2, 18.8, 120), 202: (-72.5, 19, 100), 203: (-77.3, 18.1, 80),
    204: (-66.5, 18.2, 60), 205: (-90.3, 15.5, 150), 206: (-88.5, 17.2, 70), 207: (-86.5, 14.8, 150), 208: (-88.9, 13.8, 70),
    209: (-85, 12.9, 150), 210: (-84, 10, 100), 211: (-80, 8.5, 150), 212: (-76, 39, 600), 213: (-86, 33, 700),
    214: (-102, 25, 1500), 215: (-75, 46, 500), 216: (14, 47, 150), 217: (15, 49.8, 180), 218: (-4.2, 50.5, 120),
    219: (-4.5, 52, 100), 220: (-2, 54.3, 150), 221: (-6, 37.5, 150), 222: (-7.5, 38.5, 120), 223: (-7.8, 40, 150),
    224: (-0.5, 39.5, 120), 225: (-2.5, 41.5, 130), 226: (-4.3, 43.2, 100), 227: (-8, 42.8, 130), 228: (21, 55, 150),
    229: (38, 52, 300), 230: (23, 48, 130), 231: (45, 47, 300), 232: (36, 47, 250), 233: (34, 45.5, 200),
    234: (40, 45.5, 200), 235: (36.5, 45.2, 100), 236: (31, 47, 150), 237: (25.2, 35.3, 80), 238: (27, 42.5, 100),
    239: (25.5, 42, 150), 240: (23, 43.5, 100), 241: (18.5, 43, 80), 242: (17.8, 43.1, 60), 243: (-82, 28.5, 300),
    244: (-99, 31, 500), 245: (16.5, 43.8, 100), 246: (27, 44.5, 150), 247: (-120, 37, 500), 248: (16.5, 41, 130),
    249: (20.5, 44.8, 100), 250: (18, 45.2, 90), 251: (19, 47.3, 90), 252: (42, 42.2, 120), 253: (38, 35, 700),
    254: (28, 38.5, 150), 255: (48, 35.5, 350), 256: (52, 30, 500), 257: (39.7, 41, 80), 258: (35, 38.7, 200),
    259: (32.8, 39.8, 150), 260: (30.2, 40.6, 120), 261: (27.2, 39.1, 120), 262: (33.2, 35, 80), 263: (28, 36.2, 60),
    264: (35.5, 30.3, 250), 265: (39, 29, 300), 266: (-72, 47, 500), 267: (-63, 45, 200), 268: (45, 16.5, 150),
    269: (49.5, 25.5, 150), 270: (45.5, 15.4, 150), 271: (58.4, 23.6, 200), 272: (0, 35, 250), 273: (19, 30, 300),
    274: (21.7, 32.5, 150), 275: (34, 22, 250), 276: (33.7, 16.9, 300), 277: (9, 33, 300),
}
assert sorted(POS) == list(range(278))


def _ids(ranges):
    out = set()
    for part in ranges.split(","):
        part = part.strip()
        if "-" in part:
            a, b = part.split("-")
            out.update(range(int(a), int(b) + 1))
        elif part:
            out.add(int(part))
    return out


# The maps a country plays on in the built-in scenarios (and most likely in players' own): 0 Europe from
# 1700 to today, 1 America, 2 Europe of the ages "400" and "-200". Countries of one map can meet.
GROUPS = {
    0: _ids("0-57, 60-66, 80-83, 91-97, 101, 103, 107, 109, 121, 122, 125, 126, 129, 132, 136, 154, 157-176, 181-183"),
    1: _ids("0, 3, 7, 8, 10, 184-215, 243, 244, 247, 266, 267"),
    2: _ids("17, 43, 58, 59, 67-79, 84-90, 98-156, 168, 171, 177-180, 216-242, 245, 246, 248-265, 268-277"),
}

# The ages a country plays in, grouped: countries that never share an age never meet, however close
# (Germany and the German Empire hold the same land in different ages). A country not listed here
# plays in every age of its maps.
ERAS = {
    "modern": _ids("0-57, 125, 126, 129, 157-160, 182-211"),
    "1914": _ids("0, 2-10, 17-21, 27-29, 31, 35, 38, 42-55, 129, 161-163, 165, 184-211"),
    "early": _ids("0, 2, 3, 5, 7-10, 12, 13, 17-20, 27, 43, 56, 57, 60-66, 80-83, 91-97, 101, 103, 107, 109, 121,"
                  " 122, 125, 126, 129, 132, 136, 154, 162, 164-176, 181, 184, 186-215, 243, 244, 247, 266, 267"),
    "400": _ids("17, 43, 58, 59, 67-127, 129"),
    "-200": _ids("58, 100, 104, 108, 111, 112, 115, 116, 120, 128-156, 168, 171, 177-180, 216-277"),
}


def eras_of(i):
    found = {e for e, ids in ERAS.items() if i in ids}
    return found or set(ERAS)
