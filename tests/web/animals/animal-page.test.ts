import { beforeAll, describe, expect, test } from 'vitest';
import { actionButtons, type ActionContext } from '../../../web/animals/page/action-bar';
import { animalPageMarkup } from '../../../web/animals/page/animal-page';
import { breedingCallout } from '../../../web/animals/page/breeding-callout';
import { detailRows, statusLine } from '../../../web/animals/page/details';
import { familyCard } from '../../../web/animals/page/family';
import { foldKey } from '../../../web/animals/page/fold';
import { historyLines, lineOf } from '../../../web/animals/page/history';
import { HISTORY_KINDS } from '../../../web/animals/page/history-index';
import { FIELD_KINDS } from '../../../web/core/records/field-kinds';
import { parentChoices } from '../../../web/animals/page/parent-options';
import { registerAnimalAction, registerAnimalCard, type AnimalActionId, type AnimalCardSlot } from '../../../web/animals/page/slots';
import type { LogEvent } from '../../../web/core/log/event';
import type { AppState } from '../../../web/core/state/app-state';
import { HOSTILE } from '../../support/hostile';
import { atMin, ev, stateOf } from '../core/support/events';

const AT = '2026-05-01T10:00:00.000Z';
const TODAY = '2026-06-15';
let minute = 0;
const e = (kind: string, data: Record<string, unknown>): LogEvent => ev(kind, data, 'pc', atMin(AT, minute++));
const add = (uid: string, species: string, more: Record<string, unknown> = {}) => e('unit.add', { uid, species, ...more });

const ALL_ACTIONS: AnimalActionId[] = [
  'aBreed', 'aBirth', 'aCandle', 'aHatch', 'aInspect', 'aMites', 'aQueen', 'aHarvest', 'aEggs', 'aSet', 'aMaleIn',
  'aMaleOut', 'aMilk', 'aWeigh', 'aTreat', 'aHealth', 'aMove', 'aBatch', 'aNote', 'aStatus',
];
beforeAll(() => {
  for (const id of ALL_ACTIONS) registerAnimalAction(id, () => undefined);
});

const ctx = (more: Partial<ActionContext> = {}): ActionContext => ({ today: TODAY, parentMode: false, treat: false, ...more });
const ids = (state: AppState, uid: string, c = ctx()) => actionButtons(state, state.units.get(uid)!, c).map((b) => b.id);
const rows = (state: AppState, uid: string) =>
  Object.fromEntries(detailRows(state, state.units.get(uid)!, TODAY, false).flatMap((r) => (Array.isArray(r) ? [r] : [])));

describe('parentOptions', () => {
  const state = stateOf(
    add('d10', 'goat', { sex: 'F', name: 'Doe 10' }), add('d9', 'goat', { sex: 'F', name: 'Doe 9' }),
    add('tagonly', 'goat', { sex: 'F', tag: 'A1' }), add('ref', 'goat', { sex: 'F', name: 'Papers', status: 'reference' }),
    add('sold', 'goat', { sex: 'F', name: 'Sold doe' }), e('unit.status', { uid: 'sold', status: 'sold' }),
    add('gone', 'goat', { sex: 'F', name: 'Typo' }), e('unit.remove', { uid: 'gone' }),
    add('buck', 'goat', { sex: 'M', name: 'Buck' }), add('herd', 'goat', { kind: 'group', sex: 'F', name: 'Herd' }),
    add('ewe', 'sheep', { sex: 'F', name: 'Ewe' }),
  );
  test.each([
    ['females, natural order, outside animals marked', 'F', null, null, ['No name (A1)', 'Doe 9', 'Doe 10', 'Papers (Outside animal)']],
    ['the one chosen stays, even when sold', 'F', 'sold', null, ['No name (A1)', 'Doe 9', 'Doe 10', 'Papers (Outside animal)', 'Sold doe']],
    // An edit that leaves the select alone keeps the link, whatever became of the parent since.
    ['the one chosen stays, even when removed by mistake', 'F', 'gone', null, ['No name (A1)', 'Doe 9', 'Doe 10', 'Papers (Outside animal)', 'Typo']],
    ['the one chosen stays, even when its sex no longer fits', 'F', 'buck', null, ['No name (A1)', 'Buck', 'Doe 9', 'Doe 10', 'Papers (Outside animal)']],
    ['the record itself is left out', 'F', null, 'd9', ['No name (A1)', 'Doe 10', 'Papers (Outside animal)']],
    ['no sex: every single animal', null, null, null, ['No name (A1)', 'Buck', 'Doe 9', 'Doe 10', 'Papers (Outside animal)']],
  ])('%s', (_name, sex, selected, excluded, labels) => {
    const choices = parentChoices(state, 'goat', sex, selected, excluded);
    expect(choices.map((c) => c.label)).toEqual(labels);
    expect(choices.filter((c) => c.selected).map((c) => c.uid)).toEqual(selected ? [selected] : []);
  });
});

describe('the action bar', () => {
  test('an outside animal: only Note and Change status, and for a parent also Edit and "one of our animals"', () => {
    const state = stateOf(add('ref', 'goat', { sex: 'F', status: 'reference' }));
    expect(ids(state, 'ref')).toEqual(['aNote', 'aStatus']);
    expect(ids(state, 'ref', ctx({ parentMode: true }))).toEqual(['aOurs', 'aNote', 'aEdit', 'aStatus']);
    expect(animalPageMarkup(state, 'ref', ctx())).toContain('href="#/print/animal/ref">🖨 Print');
  });
  test.each([
    ['100 days', '2026-03-07', false],
    ['112 days', '2026-02-23', true],
    ['no birth date', null, true],
  ])('a poultry flock %s old has the egg buttons: %s', (_name, birth, shown) => {
    const state = stateOf(add('flock', 'poultry', { kind: 'group', count: 12, birth }));
    const egg = ['aEggs', 'aSet', 'aMaleIn', 'aMaleOut'] as const;
    const found = egg.filter((id) => ids(state, 'flock').includes(id));
    expect(found).toEqual(shown ? ['aEggs', 'aSet', 'aMaleIn', 'aMaleOut'] : []);
  });
  test.each([
    ['dairy, 200 days', 'dairy', '2025-11-27', false, false],
    ['dairy, 271 days', 'dairy', '2025-09-17', false, true],
    ['pet, 271 days', 'pet', '2025-09-17', false, false],
    ['pet, 271 days, milk recorded', 'pet', '2025-09-17', true, true],
    ['"Petting zoo" is not the word pet', 'petting zoo', '2025-09-17', false, true],
  ])('a goat doe, %s: milk button %s', (_name, purpose, birth, milked, shown) => {
    const state = stateOf(add('doe', 'goat', { sex: 'F', purpose, birth }),
      ...(milked ? [e('milk', { uid: 'doe', date: '2026-06-01', lb: 4 })] : []));
    expect(ids(state, 'doe').includes('aMilk')).toBe(shown);
  });
  test('a doe that bears live young: breeding and the species\' birth word; a button nobody registered is not drawn', () => {
    const state = stateOf(add('doe', 'rabbit', { sex: 'F' }));
    const buttons = actionButtons(state, state.units.get('doe')!, ctx());
    expect(buttons.slice(0, 2).map((b) => b.text)).toEqual(['♥ Record breeding', '★ Record kindling']);
    expect(buttons.map((b) => b.id)).not.toContain('aTrim');
  });
});

describe('the Details card', () => {
  test.each([
    ['own rebreed days 0', 0, '0 days after kindling'],
    ['own rebreed days 21', 21, '21 days after kindling'],
    ['no own value', null, '42 days after kindling (Farm default)'],
  ])('a rabbit doe with %s', (_name, rebreedDays, text) => {
    const state = stateOf(e('farm.set', { rebreedDays: 42 }), add('doe', 'rabbit', { sex: 'F', rebreedDays }));
    expect(rows(state, 'doe')['Rebreed schedule']).toBe(text);
  });
  test('rows in order, "-" for missing values, and the market weight of a meat rabbit in pounds', () => {
    const state = stateOf(
      add('r', 'rabbit', { sex: 'M', purpose: 'MEAT', tag: 'HS1', birth: '2026-03-01', birthEst: true, color: 'Broken' }),
      e('weight', { uid: 'r', date: '2026-06-01', kg: 2.7 }),
      e('unit.edit', { uid: 'r', fields: { location: 'Barn' }, moveDate: '2026-06-02' }),
      e('unit.edit', { uid: 'r', fields: { tag: 'HS9' } }),
    );
    const list = detailRows(state, state.units.get('r')!, TODAY, false).map((r) => (Array.isArray(r) ? r : ['html', r.html]));
    expect(list).toEqual([
      ['Species', 'Rabbits'], ['Sex', 'Buck'], ['Breed', ''], ['Born', 'Mar 1 (About) · 15 wk'],
      ['Left ear (tattoo)', 'HS9'], ['Right ear (registration)', ''], ['Purpose', 'MEAT'],
      ['Market weight', "Has been 3.5-5.5 lb (YSSS) / 3-5.5 lb at 8-12 weeks (open class) - check this year's rules. Last weighed 6 lb (Jun 1) - over."],
      ['Location', 'Barn'], ['Moves', 'Jun 2: Barn'], ['Colour / Variety', 'Broken'], ['Earlier tags', 'HS1'],
    ]);
  });
  test('the status line of a record no longer active', () => {
    const state = stateOf(add('g', 'goat'), e('unit.status', { uid: 'g', status: 'butchered', date: '2026-05-15', reason: 'surplus_meat_program', note: 'Fall' }));
    expect(statusLine(state.units.get('g')!, TODAY)).toBe('Processed May 15 · surplus meat program · Fall');
  });
});

describe('Family and the breeding call-out', () => {
  test('a buck with 20 offspring lists 12, then the mark for 8 more', () => {
    const kids = Array.from({ length: 20 }, (_v, i) => add(`k${i}`, 'rabbit', { name: `Kit ${i}`, sire: 'buck' }));
    const state = stateOf(add('buck', 'rabbit', { sex: 'M', name: 'Buck' }), ...kids);
    const card = familyCard(state, state.units.get('buck')!);
    expect(card.match(/href="#\/animal\/k\d+"/g)).toHaveLength(12);
    expect(card).toContain('Kit 11</a> +8 more</dd>');
  });
  test('a doe with an open breeding and one done birth: the pack\'s due date and the one by her own average', () => {
    const state = stateOf(
      add('doe', 'rabbit', { sex: 'F', name: 'Clover' }), add('buck', 'rabbit', { sex: 'M', name: 'Thumper' }),
      e('breed', { bid: 'b1', dam: 'doe', sire: 'buck', date: '2026-01-01' }),
      e('birth', { birthId: 'l1', bid: 'b1', dam: 'doe', sire: 'buck', date: '2026-02-03', alive: 6, dead: 0 }),
      e('breed', { bid: 'b2', dam: 'doe', sire: null, date: '2026-06-01' }),
    );
    const text = breedingCallout(state, state.units.get('doe')!, TODAY).replace(/<[^>]+>/g, '');
    expect(text).toContain('Bred to an unknown / Outside male on Jun 1 · due Jul 2 (rabbits default (31 d)) · by her own average (33 d): Jul 4');
  });
});

describe('History', () => {
  const state = stateOf(
    e('farm.set', { units: 'metric' }),
    add('doe', 'goat', { sex: 'F', name: 'Daisy' }), add('buck', 'goat', { sex: 'M', name: 'Max' }),
    add('ram', 'goat', { sex: 'M', name: 'Other' }),
    e('unit.edit', { uid: 'doe', fields: { location: 'Barn' } }),
    e('unit.edit', { uid: 'doe', fields: { name: 'Daisy', color: 'Red' } }),
    e('breed', { bid: 'b1', dam: 'doe', sire: 'buck', date: '2026-01-01' }),
    e('breed.edit', { bid: 'b1', date: '2026-01-05', sire: 'ram' }),
    e('birth', { birthId: 'l1', bid: 'b1', dam: 'doe', sire: 'ram', date: '2026-06-01', alive: 2, dead: 1, kids: [{ uid: 'kid1', sex: 'F' }] }),
    e('birth.edit', { birthId: 'l1', alive: 3 }),
    e('weight', { uid: 'doe', date: '2026-06-02', kg: 55.5 }),
    e('note', { uid: 'doe', date: '2026-06-03', text: 'Calm' }),
    e('health', { uid: 'doe', hid: 'h1', date: '2026-06-04', kind: 'injury', text: 'Cut leg', photos: ['p1', 'p2'] }),
    e('treat', { tid: 't1', uids: ['doe', 'buck'], date: '2026-06-05', product: 'Wormer', reason: 'worms' }),
    e('task.done', { key: 'overdue|doe|2026-06-06', date: '2026-06-06' }),
    e('unit.photo', { uid: 'doe', slot: 'gallery', photo: 'p3', date: '2026-06-07' }),
    e('note', { uid: 'doe', date: '2026-06-08', text: 'Voided' }),
    e('unit.status', { uid: 'doe', status: 'sold', date: '2026-06-09', reason: 'breeding_stock' }),
    e('breed', { bid: 'b2', dam: 'doe', sire: 'buck', date: '2026-06-10' }),
    e('breed.miss', { bid: 'b2', date: '2026-06-11' }),
  );
  const voidNote = state.log.find((x) => x.data.text === 'Voided')!;
  const voided = stateOf(...state.log, e('rec.void', { id: voidNote.id }));
  const lines = (s: AppState, uid: string) => historyLines(s, s.units.get(uid)!).map((l) => `${l.date} ${l.text}`);

  test('the dam: every line, newest first, voided skipped, the corrected breeding once at its current date', () => {
    const dam = lines(voided, 'doe');
    expect(dam).toEqual([
      '2026-06-11 Breeding marked missed',
      '2026-06-10 Bred to Max',
      '2026-06-09 Status: Sold (breeding stock)',
      '2026-06-07 New picture',
      '2026-06-06 ✓ Overdue check',
      '2026-06-05 Treated: Wormer (worms)',
      '2026-06-04 Health: Injury - Cut leg (2 pictures)',
      '2026-06-03 Note: Calm',
      '2026-06-02 Weighed 55.5 kg',
      '2026-06-01 Kidded: 3 alive, 1 dead (corrected)',
      '2026-05-01 Edited: name, color',
      '2026-05-01 📍 Moved to Barn',
      '2026-05-01 Added to Barnlow',
      '2026-01-05 Bred to Other (corrected)',
    ]);
  });
  test('the sires and the young see their own words', () => {
    expect(lines(voided, 'ram')).toEqual(['2026-06-01 Sired a litter (Daisy): 3 alive (corrected)', '2026-05-01 Added to Barnlow']);
    // The first sire is still named by the breeding he was first entered for.
    expect(lines(voided, 'buck')).toEqual([
      '2026-06-10 Bred Daisy', '2026-06-05 Treated: Wormer (worms)', '2026-05-01 Added to Barnlow', '2026-01-05 Bred Daisy (corrected)',
    ]);
    expect(lines(voided, 'kid1')).toEqual(['2026-06-01 Born (corrected)']);
  });
  test.each([
    ['eggs', { uid: 'x', date: '2026-06-01', count: 11 }, '11 eggs collected'],
    ['inspect', { uid: 'x', date: '2026-06-01' }, 'Inspection'],
    ['mite', { uid: 'x', date: '2026-06-01', mites: 6, sampled: 300 }, 'Mite check: 6 in 300'],
    ['dated', { uid: 'x', date: '2026-06-01', type: 'candle', d: { removed: 3 } }, 'Candled - 3 taken out'],
    ['dated', { uid: 'x', date: '2026-06-01', type: 'queen_seen', d: {} }, 'Queen seen'],
    ['hatch', { uid: 'x', date: '2026-06-01', hatched: 9 }, 'Hatched: 9'],
    ['hatch', { uid: 'eggs', date: '2026-06-01', hatched: 9, group: { uid: 'x' } }, 'Hatched'],
    ['group.count', { uid: 'x', date: '2026-06-01', delta: 2, reason: 'bought' }, 'Head count +2 (bought)'],
    // A reason code reads as words, as in the status line.
    ['group.count', { uid: 'x', date: '2026-06-01', delta: -3, reason: 'breeding_stock' }, 'Head count -3 (breeding stock)'],
    ['batch.proc', { uid: 'x', date: '2026-06-01', birds: 5, where: 'processor', who: 'Smith' }, '🔪 Processed 5 birds at Smith'],
    ['batch.proc', { uid: 'x', date: '2026-06-01', birds: 5, where: 'farm' }, '🔪 Processed 5 birds on the farm'],
    ['task.done', { key: 'not_a_milestone|x', date: '2026-06-01' }, '✓ not_a_milestone'],
  ])('%s gives "%s"', (kind, data, text) => {
    const s = stateOf(add('x', 'poultry', { kind: 'group', count: 4 }), e(kind, data));
    expect(historyLines(s, s.units.get('x')!).map((l) => l.text)).toContain(text);
  });
  test.each([
    ['no note yet', null, '📞 Called Vet - why not logged yet'],
    ['the why dismissed', { discarded: true }, '📞 Called Vet - no reason given'],
    ['why, text and appointment', { why: 'Lame', text: 'Back leg', appt: '2026-06-20', apptTime: '09:30' }, '📞 Called Vet - Lame: Back leg (Appointment Jun 20 09:30)'],
    ['not made', { made: false }, null],
  ])('a call, %s', (_name, note, text) => {
    const s = stateOf(add('x', 'goat'), e('call.out', { id: 'c1', uid: 'x', role: 'vet', number: '555' }),
      ...(note ? [e('call.note', { id: 'c1', ...note })] : []));
    const texts = historyLines(s, s.units.get('x')!).map((l) => l.text);
    expect(texts.filter((t) => t.startsWith('📞'))).toEqual(text ? [text] : []);
  });
});

test('the fold key of a heading', () => {
  expect(['Reminders for Daisy', 'Weights (3)', 'Growth · 30 d', ' History '].map(foldKey))
    .toEqual(['Reminders', 'Weights', 'Growth', 'History']);
});

test('an unknown uid, and hostile names shown as text', () => {
  expect(animalPageMarkup(stateOf(), 'nope', ctx())).toContain("That animal isn't here.");
  for (const text of HOSTILE.slice(0, 3)) {
    const state = stateOf(add('x', 'goat', { name: text, tag: text, location: text, breed: text }),
      e('note', { uid: 'x', date: '2026-06-01', text }));
    const html = animalPageMarkup(state, 'x', ctx({ parentMode: true }));
    expect(html).not.toMatch(/<(script|img|svg)/);
  }
});

describe('cards of other subsystems', () => {
  const titles = (html: string) => [...html.matchAll(/<h3>(.*?)<\/h3>/g)].map((m) => m[1]);
  test('an empty slot takes no room; filled ones keep their places and show rules', () => {
    const goat = stateOf(add('d', 'goat', { sex: 'F', name: 'Daisy' }));
    expect(titles(animalPageMarkup(goat, 'd', ctx()))).toEqual(['Details', 'Family', 'Weights', 'History']);
    const slots: AnimalCardSlot[] = ['pedigree', 'milk', 'treatments', 'hive', 'growth'];
    for (const slot of slots) registerAnimalCard(slot, { html: (u) => (u.name === 'Quiet' ? '' : `<section class="card"><h3>${slot}</h3></section>`) });
    registerAnimalCard('reminders', { html: () => '' });
    expect(titles(animalPageMarkup(goat, 'd', ctx()))).toEqual(
      ['Details', 'Family', 'Reminders for Daisy', 'treatments', 'milk', 'growth', 'Weights', 'History', 'pedigree']);
    expect(animalPageMarkup(goat, 'd', ctx())).toContain('<h3>Reminders for Daisy</h3><p class="muted">Nothing scheduled.</p>');
    const bees = stateOf(add('h', 'bee', { kind: 'colony' }), add('q', 'goat', { name: 'Quiet' }));
    expect(titles(animalPageMarkup(bees, 'h', ctx()))).toEqual(['Details', 'Reminders', 'treatments', 'hive', 'History']);
    expect(titles(animalPageMarkup(bees, 'q', ctx()))).toEqual(['Details', 'Family', 'Reminders for Quiet', 'Weights', 'History']);
  });
});

describe('the kinds the History index files', () => {
  test('no record kind left out of the index gives an animal a line, whichever field names the animal', () => {
    const state = stateOf(add('a1', 'goat', { sex: 'F' }));
    const unit = state.units.get('a1')!;
    const naming = { uid: 'a1', dam: 'a1', sire: 'a1', uids: ['a1'], key: 'm|a1|2026-05-01', date: '2026-05-01', count: 3, kg: 4, text: 'x' };
    const left = Object.keys(FIELD_KINDS).filter((kind) => !HISTORY_KINDS.has(kind));
    expect(left).toContain('milk');
    expect(left.filter((kind) => lineOf(state, unit, e(kind, naming)) !== null)).toEqual([]);
    // And the index's kinds do give lines (a breeding and a birth through their own lines, a call once logged).
    const shown = [...HISTORY_KINDS].filter((kind) => kind !== 'breed' && kind !== 'birth' && kind !== 'call.out');
    expect(shown.filter((kind) => lineOf(state, unit, e(kind, { ...naming, d: {}, type: 'trim' })) === null)).toEqual([]);
  });
});

