import { beforeAll, describe, expect, test } from 'vitest';
import { animalsMarkup } from '../../../web/animals/list/animals-page';
import { correctFilter, listedUnits, type AnimalFilter } from '../../../web/animals/list/filter';
import { sortByName } from '../../../web/animals/list/order';
import { statusChips } from '../../../web/animals/status-chips';
import { esc } from '../../../web/core/kit/escape';
import type { LogEvent } from '../../../web/core/log/event';
import { HOSTILE } from '../../support/hostile';
import { registerHealthServices } from './support/health-services';
import { atMin, ev, stateOf } from '../core/support/events';

beforeAll(registerHealthServices);

const AT = '2026-05-01T10:00:00.000Z';
const TODAY = '2026-06-15';
let minute = 0;

const e = (kind: string, data: Record<string, unknown>): LogEvent => ev(kind, data, 'pc', atMin(AT, minute++));
const add = (uid: string, species: string, more: Record<string, unknown> = {}) => e('unit.add', { uid, species, ...more });
const status = (uid: string, s: string, date?: string) => e('unit.status', { uid, status: s, ...(date ? { date } : {}) });
const weigh = (uid: string, ...kgs: Array<[string, number]>) => kgs.map(([date, kg]) => e('weight', { uid, date, kg }));

const filterOf = (f: Partial<AnimalFilter> = {}): AnimalFilter =>
  ({ species: 'all', q: '', archived: false, harvested: false, adg: false, loc: '', ...f });

const unescape = (text: string): string =>
  text.replace(/&(amp|lt|gt|quot|#39);/g, (_all, name: string) => ({ amp: '&', lt: '<', gt: '>', quot: '"', '#39': "'" })[name]!);
const rowUids = (html: string): string[] =>
  [...html.matchAll(/href="#\/animal\/([^"]*)"/g)].map((m) => decodeURIComponent(unescape(m[1]!)));
const headings = (html: string): string[] =>
  [...html.matchAll(/<h2>(.*?)<\/h2>/g)].map((m) => m[1]!.replace(/<[^>]+>/g, ''));

/** Draws the page as the registered page does: the filter corrected first. */
function draw(events: LogEvent[], f: Partial<AnimalFilter> = {}): { html: string; filter: AnimalFilter } {
  const state = stateOf(...events);
  const filter = filterOf(f);
  correctFilter(state, filter);
  return { html: animalsMarkup(state, filter, TODAY), filter };
}

const FARM = [
  add('g1', 'goat', { name: 'Daisy', sex: 'F', breed: 'Nubian', location: 'Barn › Stall 1' }),
  add('g2', 'goat', { name: 'Bo', sex: 'M', location: 'Barn' }),
  add('g3', 'goat', { name: 'Sold one' }), status('g3', 'sold', '2026-04-01'),
  add('g4', 'goat', { name: 'Lost one' }), status('g4', 'missing'),
  add('g5', 'goat', { name: 'Papers', status: 'reference' }),
  add('g6', 'goat', { name: 'Typo' }), e('unit.remove', { uid: 'g6' }),
  add('g7', 'goat', { name: 'Cross', breedMix: [{ breed: 'Boer', side: 'sire' }, { breed: 'Kiko', side: 'dam' }], location: 'Barn 2' }),
  add('w1', 'swine', { name: 'Ham' }), status('w1', 'butchered', '2026-05-15'),
  add('r1', 'rabbit', { name: 'Clover', tag: 'HS1', location: 'barn ›  stall 1' }),
  add('p1', 'poultry', { kind: 'group', count: 12, subtype: 'chicken', location: 'Coop' }),
];

describe('which records are listed', () => {
  test.each([
    ['active, not removed, no outside animals', {}, ['g1', 'g2', 'g7', 'r1', 'p1']],
    ['archived: every status but active and processed', { archived: true }, ['g3', 'g4']],
    ['harvested: processed only', { harvested: true }, ['w1']],
    ['harvested wins over archived', { harvested: true, archived: true }, ['w1']],
    ['one species', { species: 'rabbit' }, ['r1']],
    ['a place takes the places inside it, case ignored', { loc: 'BARN' }, ['g1', 'g2', 'r1']],
    ['an inner place', { loc: 'Barn › Stall 1' }, ['g1', 'r1']],
    ['search: name', { q: 'dai' }, ['g1']],
    ['search: tag', { q: 'hs1' }, ['r1']],
    ['search: a breed on the sire side of a cross', { q: 'boer' }, ['g7']],
    ['search: a breed on the dam side of a cross', { q: 'KIKO' }, ['g7']],
    ['search: the kind of bird', { q: 'chick' }, ['p1']],
    ['tests together', { species: 'goat', loc: 'barn', q: 'o' }, ['g2']],
  ])('%s', (_name, f, uids) => {
    expect(listedUnits(stateOf(...FARM), filterOf(f)).map((u) => u.uid)).toEqual(uids);
  });

  test.each([
    ['harvested goes off without a processed record', [], { harvested: true }, { harvested: false }],
    ['harvested stays with one', FARM, { harvested: true }, { harvested: true }],
    ['a species without records goes back to all', FARM, { species: 'cattle' }, { species: 'all' }],
    ['a species of outside animals only stays', [add('x', 'sheep', { status: 'reference' })], { species: 'sheep' }, { species: 'sheep' }],
    ['a species of removed records only goes', [add('x', 'sheep'), e('unit.remove', { uid: 'x' })], { species: 'sheep' }, { species: 'all' }],
  ])('correction: %s', (_name, events, f, after) => {
    const filter = filterOf(f);
    correctFilter(stateOf(...events), filter);
    expect(filter).toMatchObject(after);
  });

  test('the last processed record removed by mistake: the tick is gone, active records return', () => {
    const { html, filter } = draw([...FARM, e('unit.remove', { uid: 'w1' })], { harvested: true });
    expect(filter.harvested).toBe(false);
    expect(html).not.toContain('id="aHarv"');
    expect(rowUids(html)).toContain('g1');
  });
});

describe('order and tiles', () => {
  test('species, single animals first then kinds by name, then names with numbers as numbers', () => {
    const s = stateOf(
      add('a10', 'goat', { name: 'Goat 10' }), add('a2', 'goat', { name: 'goat 2' }),
      add('grp', 'goat', { kind: 'group', name: 'A kids' }), add('col', 'bee', { kind: 'colony' }),
      add('egg', 'goat', { kind: 'eggs', name: 'A' }), add('t5', 'goat', { tag: '5' }),
      add('rb', 'rabbit', { name: 'Z' }), add('aa', 'bee', { name: 'Queen' }),
    );
    expect(sortByName([...s.units.values()]).map((u) => u.uid)).toEqual(['aa', 'col', 't5', 'a2', 'a10', 'egg', 'grp', 'rb']);
  });

  test('tiles in the order of the species labels, with entries and head', () => {
    const { html } = draw([
      add('f', 'poultry', { kind: 'group', count: 12 }), ...['h1', 'h2', 'h3'].map((u) => add(u, 'poultry', { sex: 'F' })),
      add('b', 'bee', { kind: 'colony' }), add('r', 'rabbit'), add('x', 'yak'),
      add('e', 'poultry', { kind: 'eggs' }),
    ]);
    expect(headings(html)).toEqual(['Honey bees 1 entry', 'Poultry 5 entries · 15 head', 'Rabbits 1 entry', 'yak 1 entry']);
  });

  test('growth mode: one list by the figure, records without two weights last whatever their sign', () => {
    const { html } = draw([
      add('none', 'goat'), add('lose', 'goat'), add('slow', 'goat'), add('fast', 'rabbit'), add('one', 'goat'),
      ...weigh('lose', ['2026-05-01', 30], ['2026-06-01', 28]),
      ...weigh('slow', ['2026-05-01', 30], ['2026-06-01', 31.55]),
      ...weigh('fast', ['2026-05-01', 3], ['2026-05-08', 3.42]),
      ...weigh('one', ['2026-06-01', 40]),
    ], { adg: true });
    expect(rowUids(html)).toEqual(['fast', 'slow', 'lose', 'none', 'one']);
    expect(headings(html)).toEqual([]);
    expect(html).toContain('<span class="aage">0.13 lb/day</span>');
  });

  test('only outside animals: the empty text, and still their species chips', () => {
    const { html } = draw([add('x', 'sheep', { status: 'reference' }), add('y', 'goat', { status: 'reference' })]);
    expect(html).toContain('No animals here yet. <a href="#/add">Add one</a>');
    expect([...html.matchAll(/data-sp="([^"]*)"/g)].map((m) => m[1])).toEqual(['goat', 'sheep']);
    expect(html).toContain('<h1 class="sr">Animals</h1>');
  });
});

describe('one row', () => {
  test.each([
    ['a named goat with tag and place', add('a', 'goat', { name: 'Daisy', sex: 'F', tag: 'V1', breed: 'Nubian', birth: '2024-03-01', location: ' Barn ' }),
      ['<span class="sx f">♀</span>', '<b>Daisy</b><small>V1 · 📍 Barn</small>', '<span class="akind">Nubian</span>', '<span class="aage">2 yr 3 mo</span>']],
    ['no name, no breed', add('a', 'rabbit', { sex: 'M' }),
      ['<span class="sx m">♂</span>', '<b>(No name)</b></span>', '<span class="akind">Rabbits</span>', '<span class="aage"></span>']],
    ['a flock with its kind of bird', add('a', 'poultry', { kind: 'group', count: 12, subtype: 'duck' }),
      ['<b>Flock</b>', '<span class="akind">12 birds · Ducks</span>']],
    ['a litter in the species word', add('a', 'rabbit', { kind: 'group', count: 7, birth: '2026-06-10' }),
      ['<b>Litter</b>', '<span class="akind">7 kits</span>', '<span class="aage">5 d</span>']],
    ['eggs: no age', add('a', 'poultry', { kind: 'eggs', count: 24, birth: '2026-06-01' }),
      ['<span class="sx u">◯</span>', '<span class="akind">24 eggs</span>', '<span class="aage"></span>']],
  ])('%s', (_name, unit, parts) => {
    const { html } = draw([unit]);
    for (const part of parts) expect(html).toContain(part);
  });

  test('hostile texts in every field come out as text', () => {
    for (const text of HOSTILE) {
      const fields = { name: text, tag: text, breed: text, location: text, subtype: text };
      const { html } = draw([
        add(text, 'goat', fields), add(`g-${text}`, 'poultry', { kind: 'group', ...fields }),
        add('s', text, { name: 'x' }), status('s', text, '2026-05-01'),
      ], { q: '', archived: false });
      const archived = draw([add('s', text, { name: 'x' }), status('s', text, '2026-05-01')], { archived: true }).html;
      for (const out of [html, archived]) {
        expect(out).not.toMatch(/<(script|img|svg)/);
        if (/[<>"'&]/.test(text)) expect(out).not.toContain(text);
      }
      expect(html).toContain(esc(text));
      // A lone half of a UTF-16 pair has no form in an address: the link carries U+FFFD for it.
      expect(rowUids(html)).toContain(text.replace(/[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g, '\uFFFD'));
    }
  });
});

describe('status chips', () => {
  const chips = (events: LogEvent[], uid = 'a') => {
    const s = stateOf(...events);
    return statusChips(s, s.units.get(uid)!, TODAY);
  };
  test.each([
    ['processed, with its date', [add('a', 'swine'), status('a', 'butchered', '2026-05-15')], '<span class="st butchered">Processed May 15</span>'],
    ['sold last year', [add('a', 'goat'), status('a', 'sold', '2025-11-02')], '<span class="st sold">Sold Nov 2, 2025</span>'],
    ['missing without a date', [add('a', 'goat'), status('a', 'missing')], '<span class="st missing">Missing</span>'],
    ['a status no device should write: no class, text escaped', [add('a', 'goat'), status('a', 'x" onclick="y')],
      '<span class="st">X&quot; onclick=&quot;y</span>'],
    ['a status that names a style class but not a status', [add('a', 'goat'), status('a', 'hold')], '<span class="st">Hold</span>'],
    ['bred: due by the gestation of her breed', [add('a', 'goat', { sex: 'F', breed: 'Nigerian Dwarf' }),
      e('breed', { bid: 'b1', dam: 'a', date: '2026-03-01' })], '<span class="st bred">Bred · due Jul 24</span>'],
    ['bred: her own gestation first', [add('a', 'goat', { sex: 'F', gestation: 140 }),
      e('breed', { bid: 'b1', dam: 'a', date: '2026-03-01' })], '<span class="st bred">Bred · due Jul 19</span>'],
    ['a delivered breeding is not open', [add('a', 'goat', { sex: 'F' }), e('breed', { bid: 'b1', dam: 'a', date: '2026-03-01' }),
      e('birth', { birthId: 'h', bid: 'b1', dam: 'a', date: '2026-07-28', alive: 1 })], ''],
    ['a male of an open breeding record: nothing', [add('a', 'goat', { sex: 'M' }), e('breed', { bid: 'b1', dam: 'a', date: '2026-03-01' })], ''],
    ['a species without a pack', [add('a', 'yak', { sex: 'F' }), e('breed', { bid: 'b1', dam: 'a', date: '2026-03-01' })], ''],
    ['duck eggs hatch after 28 days', [add('a', 'poultry', { kind: 'eggs', subtype: 'duck', birth: '2026-06-01' })], '<span class="st hatch">Hatch Jun 29</span>'],
    ['eggs of a kind the pack lacks fall back to the species', [add('a', 'poultry', { kind: 'eggs', subtype: 'dodo', birth: '2026-06-01' })],
      '<span class="st hatch">Hatch Jun 22</span>'],
    ['eggs of a species without incubation', [add('a', 'goat', { kind: 'eggs', birth: '2026-06-01' })], ''],
    ['a withdrawal hold', [add('a', 'goat'), e('treat', { tid: 't', uids: ['a'], date: '2026-06-10', product: 'P', meat_days: 14 })],
      '<span class="st hold">🚫 meat until Jun 25</span>'],
    ['a sold animal shows no hold', [add('a', 'goat'), e('treat', { tid: 't', uids: ['a'], date: '2026-06-10', product: 'P', meat_days: 14 }),
      status('a', 'sold', '2026-06-12')], '<span class="st sold">Sold Jun 12</span>'],
  ])('%s', (_name, events, html) => {
    expect(chips(events)).toBe(html);
  });

  test('bred, then the holds, one blank apart', () => {
    const html = chips([add('a', 'goat', { sex: 'F' }), e('breed', { bid: 'b1', dam: 'a', date: '2026-03-01' }),
      e('treat', { tid: 't', uids: ['a'], date: '2026-06-10', product: 'P', milk_hours: 240 })]);
    expect(html).toBe('<span class="st bred">Bred · due Jul 29</span> <span class="st hold">🚫 milk until Jun 21</span>');
  });
});
