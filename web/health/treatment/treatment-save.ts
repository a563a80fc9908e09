// The treatment form's save rules, step by step, on what the form holds: each press ends in the
// dose reminder, the prohibited-drug warning, an alert (with the box it shows), or the records.
import type { EventData } from '../../core/log/event';
import type { NewRecord } from '../../core/log/new-record';
import { treatRecord } from '../../core/records/health/treatments';
import type { Unit } from '../../core/state/unit-types';
import { canGiveMilk, isFemaleDairy, laysEggs } from '../dairy';
import { isFoodSpecies } from '../food-species';
import { prohibitedMatches } from '../rules/prohibited';
import { labeledPick, type Pick } from './product-picker';
import { treatmentCostEvent } from '../../animals';
import { DAYS, MONEY, typedNumber } from '../../shared/typed-number';

export const NO_PRODUCT = 'Pick a product or type its name.';
export const TICK_TO_SAVE = 'Tick "I\'ve read this" to save, or Cancel.';
export const BAD_TREATMENT_WITHDRAWAL = 'Withdrawal must be a number of days / Hours.';
export const BAD_COST = 'Type the amount.';
export const NO_VET = 'Extra-label use: type the vet who set the withdrawal.';
export const NO_MEAT = "Extra-label use: the vet's meat withdrawal is required (FARAD).";
export const NOT_LACTATING_MILK =
  'The label says not for lactating dairy animals - so there is no label milk time. If she\'s in milk, type the milk withdrawal your vet gave you; if she isn\'t, tick "Not in milk".';
export const NO_MILK = 'No milk withdrawal entered. Type one (from the label or your vet), or tick "Not in milk".';
export const NO_EGGS =
  'No egg withdrawal entered. Type one (from the label or your vet), or tick "Not laying" if these birds aren\'t laying.';
export const SAY_WHY = "You changed the label withdrawal - Say why (E.g. vet's instructions).";

/** What a picked farm product put into the boxes. */
export interface ProductSnapshot {
  dose: string;
  /** The dose was worked out from the product's rate. */
  worked: boolean;
  meat: string;
  milk: string;
  egg: string;
  vet: string;
}

/** The form's boxes as typed (a box the form doesn't show is ""). */
export interface TreatmentDraft {
  tid: string;
  date: string;
  pick: Pick;
  name: string;
  active: string;
  reason: string;
  dose: string;
  route: string;
  meat: string;
  milk: string;
  egg: string;
  hiveDays: string;
  hiveWait: string;
  supers: boolean;
  vet: string;
  why: string;
  note: string;
  cost: string;
  notMilk: boolean;
  notLay: boolean;
  snapshot: ProductSnapshot | null;
}

/** What earlier presses of Save have shown. */
export interface SavePresses {
  reminded: boolean;
  fdaShown: boolean;
  fdaTicked: boolean;
}

export type SaveStep =
  | { step: 'reminder' }
  | { step: 'fda'; groups: string[] }
  | { step: 'alert'; text: string; show?: 'notMilk' | 'notLay' | 'why' }
  | { step: 'save'; records: NewRecord[]; treat: EventData };

const trimmed = (s: string): string => String(s ?? '').trim();

/** The product was saved as the farm's list filled it, dose not worked out: no reminder needed. */
export function unchangedFarmProduct(d: TreatmentDraft): boolean {
  const s = d.snapshot;
  return d.pick.kind === 'mine' && s !== null && !s.worked &&
    trimmed(d.dose) === trimmed(s.dose) && trimmed(d.meat) === trimmed(s.meat) &&
    trimmed(d.milk) === trimmed(s.milk) && trimmed(d.egg) === trimmed(s.egg);
}

/** Extra-label: no label row picked, or a row not labeled for the species. */
export function isExtraLabel(pick: Pick, species: string): boolean {
  return !labeledPick(pick, species);
}

/** The prohibited groups to warn of, by name; labeled use warns only of the female-dairy groups. */
export function prohibitedFor(d: TreatmentDraft, unit: Unit): string[] {
  if (!isFoodSpecies(unit.species)) return [];
  const dairy = isFemaleDairy(unit);
  const extra = isExtraLabel(d.pick, unit.species);
  if (!extra && !dairy) return [];
  const text = `${trimmed(d.name)} ${trimmed(d.active).toLowerCase()}`;
  return prohibitedMatches(text, unit.species, dairy)
    .filter((g) => extra || g.femaleDairyOnly)
    .map((g) => g.group);
}

function hiveRule(d: TreatmentDraft, days: number | null, wait: number | null): EventData | null {
  const label = d.pick.kind === 'label' ? d.pick.row.honey : null;
  const rule = {
    supers: d.supers,
    days: days ?? label?.days ?? 0,
    max_days: label?.max_days ?? null,
    wait_after: wait ?? label?.wait_after ?? 0,
  };
  // Supers off with nothing in the hive and no wait holds nothing: keep no rule, so the
  // treatment shows as one whose withdrawal was never entered.
  if (!rule.supers && rule.days === 0 && rule.wait_after === 0) return null;
  return rule;
}

/** The next step of a press of Save. */
export function treatmentSaveStep(d: TreatmentDraft, unit: Unit, presses: SavePresses): SaveStep {
  const species = unit.species;
  const food = isFoodSpecies(species);
  const bee = species === 'bee';
  const birds = laysEggs(species);
  const pick = d.pick;
  const row = pick.kind === 'label' ? pick.row : null;
  const labeled = labeledPick(pick, species);
  const extra = !labeled;

  if (!presses.reminded && !unchangedFarmProduct(d)) return { step: 'reminder' };

  const product = trimmed(d.name) || row?.name || (pick.kind === 'mine' ? pick.product.name : '');
  if (!product) return { step: 'alert', text: NO_PRODUCT };

  const groups = prohibitedFor({ ...d, name: product }, unit);
  if (groups.length > 0) {
    if (!presses.fdaShown) return { step: 'fda', groups };
    if (!presses.fdaTicked) return { step: 'alert', text: TICK_TO_SAVE };
  }

  const numbers = [d.meat, d.milk, d.egg, d.hiveDays, d.hiveWait].map((text) => typedNumber(text, DAYS));
  if (numbers.some((n) => n !== null && Number.isNaN(n))) return { step: 'alert', text: BAD_TREATMENT_WITHDRAWAL };
  const cost = typedNumber(d.cost, MONEY);
  if (cost !== null && Number.isNaN(cost)) return { step: 'alert', text: BAD_COST };
  const withBoxes = food && !bee;
  const [meat, milk, egg] = withBoxes ? numbers : [null, null, null];
  const [hiveDays, hiveWait] = numbers.slice(3) as [number | null, number | null];
  const vet = trimmed(d.vet);

  if (extra && withBoxes) {
    if (!vet) return { step: 'alert', text: NO_VET };
    if (meat === null) return { step: 'alert', text: NO_MEAT };
  }

  const notLactating = labeled && row!.milk === 'not_lactating';
  if (withBoxes && !birds && canGiveMilk(unit) && (isFemaleDairy(unit) || notLactating || extra) && milk === null && !d.notMilk) {
    return { step: 'alert', text: notLactating ? NOT_LACTATING_MILK : NO_MILK, show: 'notMilk' };
  }
  if (withBoxes && birds && (extra || row!.egg_days === null) && egg === null && !d.notLay) {
    return { step: 'alert', text: NO_EGGS, show: 'notLay' };
  }

  if (labeled && withBoxes && !trimmed(d.why)) {
    const labelMilk = typeof row!.milk === 'number' ? row!.milk : null;
    const changed = meat !== row!.meat_days || (!birds && milk !== labelMilk) || (birds && egg !== row!.egg_days);
    if (changed) return { step: 'alert', text: SAY_WHY, show: 'why' };
  }

  const treat: EventData = {
    tid: d.tid,
    uids: [unit.uid],
    date: d.date,
    product,
    active: (trimmed(d.active) || row?.active || (pick.kind === 'mine' ? pick.product.active : '')).toLowerCase(),
    reason: trimmed(d.reason),
    dose: trimmed(d.dose),
    route: trimmed(d.route) || row?.route || (pick.kind === 'mine' ? pick.product.route : ''),
    meat_days: meat,
    milk_hours: milk,
    egg_days: egg,
    not_lactating: row?.milk === 'not_lactating',
    honey: food && bee ? hiveRule(d, hiveDays, hiveWait) : null,
    extraLabel: food && extra,
    vet,
    overrideReason: trimmed(d.why),
    note: trimmed(d.note),
  };
  if (withBoxes && !birds && d.notMilk && milk === null) treat.notMilk = true;
  if (withBoxes && birds && d.notLay && egg === null) treat.notLay = true;
  const records: NewRecord[] = [treatRecord(treat as { tid: string; uids: string[]; date: string } & EventData)];
  const money = treatmentCostEvent(unit, d.tid, d.date, d.cost, product);
  if (money) records.push(money);
  return { step: 'save', records, treat };
}
