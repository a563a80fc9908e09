// The drawn scenes by catalogue key: the kit's registry is filled from here.
import type { SceneFn } from '../kit/celeb-kit';
import { COW_MS, cowScene } from './cow';
import { ALPACA_MS, alpacaScene } from './alpaca';
import { BARN_MS, barnScene } from './barn';
import { BEES_MS, beesScene } from './bees';
import { BOWLING_MS, bowlingScene } from './bowling';
import { CANNONBALL_MS, cannonballScene } from './cannonball';
import { COLLIE_MS, collieScene } from './collie';
import { CROPCIRCLE_MS, cropCircleScene } from './crop-circle';
import { DISCO_MS, discoScene } from './disco';
import { DONKEY_MS, donkeyScene } from './donkey';
import { DUCKS_MS, ducksScene } from './ducks';
import { EGGAIM_MS, eggAimScene } from './egg-aim';
import { GOATROOF_MS, goatRoofScene } from './goat-roof';
import { HATCH_MS, hatchScene } from './hatch';
import { HEN_MS, henScene } from './hen';
import { LIFTER_MS, lifterScene } from './lifter';
import { MILKCAT_MS, milkCatScene } from './milk-cat';
import { MOONWALK_MS, moonwalkScene } from './moonwalk';
import { PIG_PHASES, pigDive } from './pig-dive';
import { OWL_MS, owlScene } from './owl';
import { PERFECT10_MS, perfect10Scene } from './perfect10';
import { PYRAMID_MS, pyramidScene } from './pyramid';
import { RABBIT_MS, rabbitScene } from './rabbit-fireworks';
import { RODEO_MS, rodeoScene } from './rodeo';
import { ROOSTER_MS, roosterScene } from './rooster';
import { SHEAR_MS, shearScene } from './shear';
import { SHEEP_MS, sheepScene } from './sheep';
import { SURFER_MS, surferScene } from './surfer';
import { TRACTOR_MS, tractorScene } from './tractor';
import { TRAMPOLINE_MS, trampolineScene } from './trampoline';
import { YOGA_MS, yogaScene } from './yoga';
import { SCARECROW_MS, scarecrowScene } from './scarecrow';
import { PUMPKIN_MS, pumpkinScene } from './pumpkin';
import { GHOSTCOW_MS, ghostCowScene } from './ghost-cow';
import { BATS_MS, batsScene } from './bats';
import { WITCHHEN_MS, witchHenScene } from './witch-hen';
import { TKDISGUISE_MS, turkeyDisguiseScene } from './turkey-disguise';
import { TKSTRUT_MS, turkeyStrutScene } from './turkey-strut';
import { PIE_MS, pieScene } from './pie';
import { LEAVES_MS, leavesScene } from './leaves';
import { SLEIGH_MS, sleighScene } from './sleigh';
import { SNOWMAN_MS, snowmanScene } from './snowman';
import { PRESENT_MS, presentScene } from './present';
import { LIGHTS_MS, lightsScene } from './lights';
import { COUNTDOWN_MS, countdownScene } from './countdown';
import { PARTYPIG_MS, partyPigScene } from './party-pig';
import { FGHURDLES_MS, fgHurdlesScene } from './fg-hurdles';
import { FGSPRINT_MS, fgSprintScene } from './fg-sprint';
import { FGHIGHJUMP_MS, fgHighJumpScene } from './fg-high-jump';
import { FGPUT_MS, fgPutScene } from './fg-put';
import { FGPODIUM_MS, fgPodiumScene } from './fg-podium';
import { FGSYNCHRO_MS, fgSynchroScene } from './fg-synchro';
import { FGRELAY_MS, fgRelayScene } from './fg-relay';
import { FGCURLING_MS, fgCurlingScene } from './fg-curling';
import { FGLONGJUMP_MS, fgLongJumpScene } from './fg-long-jump';
import { UROOFTOP_MS, uRooftopScene } from './u-rooftop';
import { UBALCONY_MS, uBalconyScene } from './u-balcony';
import { UBIKE_MS, uBikeScene } from './u-bike';
import { UCOMMUNITY_MS, uCommunityScene } from './u-community';
import { UBEES_MS, uBeesScene } from './u-bees';
import { UWINDOW_MS, uWindowScene } from './u-window';
import { UCROSSWALK_MS, uCrosswalkScene } from './u-crosswalk';
import { UVERTICAL_MS, uVerticalScene } from './u-vertical';

interface DrawnScene {
  play: SceneFn;
  /** How long it plays, in ms. */
  ms: number;
}

const DRAWN: Readonly<Record<string, DrawnScene>> = {
  pig: { play: (options) => void pigDive(options), ms: PIG_PHASES.end },
  hen: { play: henScene, ms: HEN_MS },
  cow: { play: cowScene, ms: COW_MS },
  tractor: { play: tractorScene, ms: TRACTOR_MS },
  sheep: { play: sheepScene, ms: SHEEP_MS },
  barn: { play: barnScene, ms: BARN_MS },
  scarecrow: { play: scarecrowScene, ms: SCARECROW_MS },
  rabbit: { play: rabbitScene, ms: RABBIT_MS },
  pumpkin: { play: pumpkinScene, ms: PUMPKIN_MS },
  ghostcow: { play: ghostCowScene, ms: GHOSTCOW_MS },
  bats: { play: batsScene, ms: BATS_MS },
  witchhen: { play: witchHenScene, ms: WITCHHEN_MS },
  goatroof: { play: goatRoofScene, ms: GOATROOF_MS },
  moonwalk: { play: moonwalkScene, ms: MOONWALK_MS },
  hatch: { play: hatchScene, ms: HATCH_MS },
  ducks: { play: ducksScene, ms: DUCKS_MS },
  milkcat: { play: milkCatScene, ms: MILKCAT_MS },
  cannonball: { play: cannonballScene, ms: CANNONBALL_MS },
  rooster: { play: roosterScene, ms: ROOSTER_MS },
  bees: { play: beesScene, ms: BEES_MS },
  collie: { play: collieScene, ms: COLLIE_MS },
  bowling: { play: bowlingScene, ms: BOWLING_MS },
  cropcircle: { play: cropCircleScene, ms: CROPCIRCLE_MS },
  shear: { play: shearScene, ms: SHEAR_MS },
  donkey: { play: donkeyScene, ms: DONKEY_MS },
  rodeo: { play: rodeoScene, ms: RODEO_MS },
  alpaca: { play: alpacaScene, ms: ALPACA_MS },
  eggaim: { play: eggAimScene, ms: EGGAIM_MS },
  trampoline: { play: trampolineScene, ms: TRAMPOLINE_MS },
  surfer: { play: surferScene, ms: SURFER_MS },
  yoga: { play: yogaScene, ms: YOGA_MS },
  disco: { play: discoScene, ms: DISCO_MS },
  lifter: { play: lifterScene, ms: LIFTER_MS },
  perfect10: { play: perfect10Scene, ms: PERFECT10_MS },
  owl: { play: owlScene, ms: OWL_MS },
  pyramid: { play: pyramidScene, ms: PYRAMID_MS },
  tkdisguise: { play: turkeyDisguiseScene, ms: TKDISGUISE_MS },
  tkstrut: { play: turkeyStrutScene, ms: TKSTRUT_MS },
  pie: { play: pieScene, ms: PIE_MS },
  leaves: { play: leavesScene, ms: LEAVES_MS },
  sleigh: { play: sleighScene, ms: SLEIGH_MS },
  snowman: { play: snowmanScene, ms: SNOWMAN_MS },
  present: { play: presentScene, ms: PRESENT_MS },
  lights: { play: lightsScene, ms: LIGHTS_MS },
  countdown: { play: countdownScene, ms: COUNTDOWN_MS },
  partypig: { play: partyPigScene, ms: PARTYPIG_MS },
  fghurdles: { play: fgHurdlesScene, ms: FGHURDLES_MS },
  fgsprint: { play: fgSprintScene, ms: FGSPRINT_MS },
  fghighjump: { play: fgHighJumpScene, ms: FGHIGHJUMP_MS },
  fgput: { play: fgPutScene, ms: FGPUT_MS },
  fgpodium: { play: fgPodiumScene, ms: FGPODIUM_MS },
  fgsynchro: { play: fgSynchroScene, ms: FGSYNCHRO_MS },
  fgrelay: { play: fgRelayScene, ms: FGRELAY_MS },
  fgcurling: { play: fgCurlingScene, ms: FGCURLING_MS },
  fglongjump: { play: fgLongJumpScene, ms: FGLONGJUMP_MS },
  urooftop: { play: uRooftopScene, ms: UROOFTOP_MS },
  ubalcony: { play: uBalconyScene, ms: UBALCONY_MS },
  ubike: { play: uBikeScene, ms: UBIKE_MS },
  ucommunity: { play: uCommunityScene, ms: UCOMMUNITY_MS },
  ubees: { play: uBeesScene, ms: UBEES_MS },
  uwindow: { play: uWindowScene, ms: UWINDOW_MS },
  ucrosswalk: { play: uCrosswalkScene, ms: UCROSSWALK_MS },
  uvertical: { play: uVerticalScene, ms: UVERTICAL_MS },
};

export const DRAWN_SCENES: Readonly<Record<string, SceneFn>> = Object.fromEntries(Object.entries(DRAWN).map(([key, scene]) => [key, scene.play]));

/** Each drawn scene's duration in ms. */
export const DRAWN_SCENE_MS: Readonly<Record<string, number>> = Object.fromEntries(Object.entries(DRAWN).map(([key, scene]) => [key, scene.ms]));
