// What the built-in scenarios of map 1 must meet, per slot: how many countries hold regions, how
// many regions have a start army, the countries with the most regions (down to the fourth place and
// its ties), the owners of regions 0 to 5 and of the last region, the first army regions, the last
// army region, and the team members (each must hold a region).
export default {
  0: {holders: 28, armies: 28, top: [[184, 44], [188, 24], [186, 20], [189, 16]],
    owners0to5: [184, 184, 184, 184, 184, 184], last: [161, 211], firstArmies: [6, 12, 27, 29, 43], lastArmy: 161,
    teams: [[184, 185], [186], [205, 206, 207, 208, 209, 210, 211], [187, 201, 202, 203, 204],
      [188, 189, 190, 191, 192, 193, 194, 195, 196, 197, 198, 199, 200]]},
  1: {holders: 24, armies: 34, top: [[184, 29], [188, 23], [186, 20], [0, 16], [189, 16]],
    owners0to5: [184, 184, 184, 184, 184, 184], last: [161, 191], firstArmies: [4, 11, 27, 29, 37], lastArmy: 161,
    teams: [[184], [213]]},
  2: {holders: 24, armies: 33, top: [[184, 36], [186, 27], [188, 23], [0, 16], [189, 16]],
    owners0to5: [184, 184, 184, 184, 184, 184], last: [161, 191], firstArmies: [4, 14, 29, 32, 37], lastArmy: 161,
    teams: [[184], [186]]},
  3: {holders: 7, armies: 22, top: [[214, 105], [0, 21], [10, 20], [212, 11]],
    owners0to5: [0, 212, 212, 212, 212, 212], last: [161, 214], firstArmies: [2, 6, 10, 13, 22], lastArmy: 153,
    teams: [[0], [212], [3, 7, 214]]},
};
