// What each anchor date of the milestones stands for.

export const ANCHOR_DESCRIPTIONS = {
  breeding_date: 'date of her open breeding',
  due_date: 'breeding date plus her gestation',
  last_birth: 'her latest birth as dam (not while a newer breeding is open)',
  birth_date: "the animal's own birth or hatch date",
  set_date: 'the day the eggs were set',
  last_trim: 'latest trim record or done mark',
  last_hoof_trim: 'latest hoof-trim record or done mark',
  last_toenail: 'latest toenail-trim record or done mark',
  last_inspection: 'latest hive inspection or done mark',
  last_mite_check: 'latest mite check or done mark',
  last_farrier: 'latest farrier visit or done mark',
  last_dental: 'latest dental record or done mark',
  last_fec: 'latest fecal egg count or done mark',
  last_coggins: 'issue date of the latest Coggins paper or done mark',
  last_rhdv2: 'last RHDV2 vaccine marked done',
  last_famacha: 'last FAMACHA score marked done',
  last_copper_bolus: 'last copper bolus marked done',
  last_herd_test: 'last herd test marked done',
  last_shear: 'last shearing marked done',
  last_npip_test: 'last NPIP test marked done',
  last_mw_dose: 'last meningeal worm dose marked done',
  last_registration: 'last apiary registration marked done',
  last_rabies: 'last rabies shot marked done',
  last_heartworm: 'last heartworm dose marked done',
  last_vit_c: 'last vitamin C check marked done',
  last_pmv_vax: 'last PMV-1 vaccine marked done',
  last_velvet: 'last velvet / antler removal marked done',
  last_cwd_test: 'last CWD program task marked done',
  last_handling: 'last herd handling marked done',
  last_male_in: 'latest male-in record of the flock',
  last_male_out: 'latest male-out record of the flock',
  installed: 'latest install record (else the colony start date)',
  queen_introduced: 'latest queen introduction',
  queen_cells: 'latest record of capped queen cells',
  queen_emerged: 'latest record of a queen emerging',
  graft: 'latest graft',
  split: 'latest split',
  season_spring: 'March 1 (September 1 in the south)',
  season_fall: 'September 1 (March 1 in the south)',
  season_winter: 'December 1 (June 1 in the south)',
} as const;

export type AnchorKey = keyof typeof ANCHOR_DESCRIPTIONS;

/** The three anchors of every species that bears live young, then birth_date. */
export const LIVE_BIRTH_ANCHORS = ['breeding_date', 'due_date', 'last_birth', 'birth_date'] as const;

/** Picks the given anchors with their descriptions, in the given order. */
export function anchorsOf(...keys: readonly AnchorKey[]): Record<string, string> {
  const out: Record<string, string> = {};
  for (const key of keys) out[key] = ANCHOR_DESCRIPTIONS[key];
  return out;
}
