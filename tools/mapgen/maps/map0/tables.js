// What the built-in scenarios of map 0 must meet, per slot: how many countries hold regions, how
// many regions have a start army, the countries with the most regions (down to the fourth place and
// its ties), the owners of regions 0 to 5 and of the last region, the first army regions, the last
// army region, and the team members (each must hold a region).
export default {
  0: {holders: 56, armies: 76, top: [[11, 34], [17, 14], [0, 12], [7, 12], [12, 12]],
    owners0to5: [3, 4, 6, 5, 33, 30], last: [237, 11], firstArmies: [0, 1, 3, 5, 8], lastArmy: 237,
    teams: [[0, 1, 3, 4, 6, 7, 8, 9, 10, 14, 15, 16, 17, 19, 20, 21, 23, 24, 25, 26, 28, 29, 30, 32, 33, 35, 36, 38],
      [11, 12, 13, 37, 40, 41], [42, 44, 45, 47, 48, 50], [51, 52, 53, 54, 55], [18, 22], [46, 49]]},
  1: {holders: 42, armies: 63, top: [[158, 61], [17, 14], [0, 12], [7, 12]],
    owners0to5: [3, 4, 6, 5, 159, 159], last: [237, 158], firstArmies: [0, 1, 3, 5, 8], lastArmy: 237,
    teams: [[14, 15, 24, 29, 32, 38, 158, 183], [0, 3, 4, 6, 7, 8, 9, 10, 17, 19, 20, 21, 28, 182]]},
  2: {holders: 16, armies: 56, top: [[157, 65], [158, 60], [0, 24], [7, 18]],
    owners0to5: [157, 157, 157, 5, 157, 157], last: [237, 157], firstArmies: [1, 8, 11, 14, 18], lastArmy: 237,
    teams: [[9, 22, 38, 157], [0, 158]]},
  3: {holders: 31, armies: 57, top: [[158, 52], [7, 26], [0, 24], [157, 17]],
    owners0to5: [3, 4, 6, 5, 159, 159], last: [237, 157], firstArmies: [0, 1, 5, 8, 11], lastArmy: 237,
    teams: [[9, 22, 38, 157], [0, 7, 14, 15, 158, 159], [3, 4, 6], [19, 20]]},
  4: {holders: 24, armies: 57, top: [[162, 67], [17, 27], [7, 22], [0, 20]],
    owners0to5: [3, 4, 6, 5, 163, 163], last: [237, 161], firstArmies: [0, 1, 6, 7, 8], lastArmy: 237,
    teams: [[17, 161, 163], [0, 4, 7, 31, 35, 162]]},
  5: {holders: 31, armies: 62, top: [[17, 51], [162, 49], [2, 18], [7, 16]],
    owners0to5: [3, 7, 7, 5, 2, 2], last: [237, 164], firstArmies: [0, 2, 3, 5, 7], lastArmy: 217,
    teams: [[3, 5, 7, 8, 9, 60, 64], [0, 2, 18, 95, 96, 162]]},
  6: {holders: 35, armies: 60, top: [[17, 59], [162, 31], [8, 17], [2, 14], [173, 14]],
    owners0to5: [3, 8, 8, 5, 2, 2], last: [237, 164], firstArmies: [0, 1, 5, 7, 17], lastArmy: 225,
    teams: [[0, 3, 17, 18, 56, 169], [19, 61, 154, 162, 164, 173, 174], [7, 8, 10, 60, 64, 91, 165, 175, 176]]},
};
