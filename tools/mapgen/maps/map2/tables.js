// What the built-in scenarios of map 2 must meet, per slot: how many countries hold regions, how
// many regions have a start army, the countries with the most regions (down to the fourth place and
// its ties), the owners of regions 0 to 5 and of the last region, the first army regions, the last
// army region, and the team members (each must hold a region).
export default {
  0: {holders: 43, armies: 53, top: [[58, 62], [59, 42], [127, 6], [105, 4]],
    owners0to5: [58, 58, 58, 58, 58, 58], last: [179, 120], firstArmies: [19, 20, 23, 24, 40], lastArmy: 178,
    teams: [[58], [59], [78, 84, 99]]},
  1: {holders: 103, armies: 79, top: [[128, 10], [177, 7], [135, 6], [253, 6]],
    owners0to5: [142, 128, 128, 141, 58, 58], last: [179, 115], firstArmies: [3, 4, 6, 7, 8], lastArmy: 178,
    teams: [[58], [142], [128, 277], [221], [253, 254, 255, 256], [179, 180, 216]]},
};
