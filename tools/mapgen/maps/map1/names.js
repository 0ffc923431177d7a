// English names of the roster's countries that map 1's scenarios use, for the review pictures.
export default {
  0: 'England', 3: 'Netherlands', 7: 'France', 8: 'Spain', 10: 'Portugal', 11: 'Russia',
  184: 'United States', 185: 'Canada', 186: 'Mexico', 187: 'Cuba', 188: 'Brazil', 189: 'Argentina',
  190: 'Chile', 191: 'Colombia', 192: 'Venezuela', 193: 'Ecuador', 194: 'Peru', 195: 'Bolivia',
  196: 'Paraguay', 197: 'Uruguay', 198: 'Guyana', 199: 'Suriname', 200: 'French Guiana',
  201: 'Dominican Republic', 202: 'Haiti', 203: 'Jamaica', 204: 'Puerto Rico', 205: 'Guatemala',
  206: 'Belize', 207: 'Honduras', 208: 'Salvador', 209: 'Nicaragua', 210: 'Costa Rica',
  211: 'Panama', 212: 'Thirteen Colonies', 213: 'Confederate States', 214: 'New Spain',
};
