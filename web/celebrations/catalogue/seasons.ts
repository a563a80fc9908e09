// The seasons of the seasonal scenes, which season each belongs to, and the rotation of the everyday scenes.

export type SeasonKey = 'halloween' | 'fall' | 'thanksgiving' | 'christmas' | 'newyear' | 'farmgames';

/** A window from..to, both ends included: "MM-DD" every year (over the new year when from > to), or "YYYY-MM-DD" once. */
export type SeasonWindow = readonly [string, string];

export interface CelebSeason {
  name: string;
  icon: string;
  win: readonly SeasonWindow[];
}

export const CELEB_SEASONS: Readonly<Record<SeasonKey, CelebSeason>> = {
  halloween: { name: 'Halloween', icon: '🎃', win: [['10-01', '10-31'], ['2026-11-01', '2026-11-16']] },
  fall: { name: 'Fall', icon: '🍂', win: [['09-15', '11-30']] },
  thanksgiving: { name: 'Thanksgiving', icon: '🦃', win: [['11-17', '11-30']] },
  christmas: { name: 'Christmas', icon: '🎄', win: [['12-01', '12-26']] },
  newyear: { name: 'New Year', icon: '🎆', win: [['12-27', '01-05']] },
  farmgames: { name: 'Farm Games', icon: '🏅', win: [['07-15', '08-31']] },
};

export const SCENE_SEASON: Readonly<Record<string, SeasonKey>> = {
  scarecrow: 'fall',
  pumpkin: 'halloween',
  ghostcow: 'halloween',
  bats: 'halloween',
  witchhen: 'halloween',
  tkdisguise: 'thanksgiving',
  tkstrut: 'thanksgiving',
  pie: 'thanksgiving',
  leaves: 'thanksgiving',
  sleigh: 'christmas',
  snowman: 'christmas',
  present: 'christmas',
  lights: 'christmas',
  countdown: 'newyear',
  partypig: 'newyear',
  fghurdles: 'farmgames',
  fgsprint: 'farmgames',
  fghighjump: 'farmgames',
  fgput: 'farmgames',
  fgpodium: 'farmgames',
  fgsynchro: 'farmgames',
  fgrelay: 'farmgames',
  fgcurling: 'farmgames',
  fglongjump: 'farmgames',
};

export interface RotationStep {
  from: string;
  days: number;
}

export const ROTATION: { order: readonly string[]; size: number; steps: readonly RotationStep[] } = {
  order: [
    'hen', 'cow', 'tractor', 'sheep', 'barn', 'goatroof', 'eggaim', 'moonwalk', 'hatch', 'trampoline', 'ducks', 'milkcat', 'disco',
    'cannonball', 'rooster', 'owl', 'bees', 'collie', 'surfer', 'bowling', 'cropcircle', 'pyramid', 'shear', 'donkey', 'lifter', 'rodeo',
    'yoga', 'alpaca', 'perfect10', 'urooftop', 'ucrosswalk', 'ubike', 'uwindow', 'ubalcony', 'uvertical', 'ucommunity', 'ubees',
  ],
  size: 5,
  steps: [{ from: '2026-11-16', days: 14 }],
};
