// The pairing planner and the pedigree card on large pedigrees. The planner lists a doe's every
// possible mate with the inbreeding of their young, each buck with a 6-generation pedigree from a
// closed herd; doubling the bucks should about double the time. The pedigree card of an animal whose
// line is known 15, 30 and 60 generations back should grow linearly with the generations.
import { best, steps } from './timing';
import { DEFAULT_BOX_FIELDS } from '../web/animals/pedigree-card/box-fields';
import { pedigreeCard } from '../web/animals/pedigree-card/pedigree-card';
import { pairingMarkup } from '../web/animals/pairing/pairing-page';
import type { LogEvent } from '../web/core/log/event';
import { applyNewEvents, rebuildState } from '../web/core/log/rebuild-state';
import type { AppState } from '../web/core/state/app-state';
import { seeded } from './replay-workload';

const START = Date.parse('2026-01-01T08:00:00.000Z');
let seq = 0;
function event(kind: string, data: Record<string, unknown>): LogEvent {
  seq += 1;
  return { id: `b-${seq.toString(36).padStart(8, '0')}`, at: new Date(START + seq * 1000).toISOString(), dev: 'pc1234', kind, data };
}

const rabbit = (uid: string, sex: string, extra: Record<string, unknown> = {}): LogEvent =>
  event('unit.add', { uid, kind: 'animal', species: 'rabbit', status: 'active', sex, name: uid, tag: uid, ...extra });

/**
 * A closed herd of g generations of `width` animals (the older ones outside animals), each the young
 * of a buck and a doe of the generation before; the parents drawn by `random`.
 */
function herd(events: LogEvent[], g: number, width: number, random: () => number): (k: number) => { sire: string; dam: string } {
  const parentsIn = (k: number) => ({
    sire: `h${k}-${2 * Math.floor(random() * (width / 2))}`,
    dam: `h${k}-${2 * Math.floor(random() * (width / 2)) + 1}`,
  });
  for (let k = 0; k < g; k++) {
    for (let j = 0; j < width; j++) {
      events.push(rabbit(`h${k}-${j}`, j % 2 === 0 ? 'M' : 'F', { status: 'reference', ...(k === 0 ? {} : parentsIn(k - 1)) }));
    }
  }
  return parentsIn;
}

/** A doe and n bucks, all with 6 known generations above them. */
function plannerFarm(n: number): AppState {
  const random = seeded(n);
  const events: LogEvent[] = [];
  const parentsIn = herd(events, 6, 200, random);
  events.push(rabbit('doe', 'F', parentsIn(5)));
  for (let i = 0; i < n; i++) events.push(rabbit(`buck${i}`, 'M', parentsIn(5)));
  return rebuildState(events);
}

/** An animal whose line is known g generations back, through a closed herd 40 wide. */
function deepFarm(g: number): AppState {
  const events: LogEvent[] = [];
  const parentsIn = herd(events, g, 40, seeded(g));
  events.push(rabbit('kit', 'F', parentsIn(g - 1)));
  return rebuildState(events);
}

/** Makes the state grow by one event, as every change does, so nothing worked out before is kept. */
function touch(state: AppState): void {
  applyNewEvents(state, [event('bench.tick', {})]);
}

const view = { outside: false, canRecord: true, fields: DEFAULT_BOX_FIELDS };
const lines: string[] = [`pairing planner and pedigree card (node ${process.version})`];

const planner = [2_500, 5_000].map((n) => {
  const s = plannerFarm(n);
  return {
    list: best(() => {
      touch(s);
      pairingMarkup(s, 'doe', view);
    }, 5),
    chosen: best(() => {
      touch(s);
      pairingMarkup(s, 'doe~buck7', view);
    }, 5),
  };
});
lines.push('Pairing planner of a doe (2,500 -> 5,000 bucks with 6-generation pedigrees), drawn after a change:');
lines.push(steps('the list of mates', planner.map((r) => r.list)));
lines.push(steps("the list and a chosen mate's litter pedigree", planner.map((r) => r.chosen)));

const cards = [15, 30, 60].map((g) => {
  const s = deepFarm(g);
  const unit = s.units.get('kit')!;
  return best(() => {
    touch(s);
    pedigreeCard(s, unit, 6, DEFAULT_BOX_FIELDS);
  });
});
lines.push('Pedigree card at 6 generations of an animal known 15 -> 30 -> 60 generations back, drawn after a change:');
lines.push(steps('the card', cards, 'ms', 2));

console.log(lines.join('\n'));
