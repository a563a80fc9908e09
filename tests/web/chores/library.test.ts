import { describe, expect, test } from 'vitest';
import { countsMilk } from '../../../web/core/queries/chore-counts';
import { choresForDay, choreDueDates } from '../../../web/core/queries/chore-schedule';
import { CHORE_TEMPLATES } from '../../../web/chores/library/chore-templates';
import { groupName, templateChore, templateChoreEvent, usedLibKeys } from '../../../web/chores/library/library-model';
import { FREQ_WORDS, TEMPLATE_FREQS } from '../../../web/chores/library/template-types';
import type { LogEvent } from '../../../web/core/log/event';
import type { NewRecord } from '../../../web/core/log/new-record';
import type { Chore } from '../../../web/core/state/types/chores';
import { ev, stateOf } from '../core/support/events';
import { farm } from './support';

const PET_COUNTS: Record<string, number[]> = {
  pet_dog: [8, 8, 7, 4, 5, 4, 5],
  pet_cat: [6, 6, 6, 4, 4, 3, 4],
  pet_rabbit: [8, 7, 5, 4, 3, 2, 3],
  pet_goat: [7, 6, 5, 4, 4, 3, 4],
};

function cell(cat: string, freq: (typeof TEMPLATE_FREQS)[number]): readonly string[] {
  return CHORE_TEMPLATES.find((c) => c.id === cat)!.f[freq];
}

describe('the built-in library', () => {
  test('twelve categories in table order, with their species, pet rows and notes', () => {
    expect(CHORE_TEMPLATES.map((c) => [c.id, c.name, c.species, c.pet])).toEqual([
      ['goats', 'Goats', 'goat', false], ['chickens', 'Chickens', 'poultry', false], ['swine', 'Swine', 'swine', false],
      ['cattle', 'Cattle', 'cattle', false], ['rabbits', 'Rabbits', 'rabbit', false], ['bees', 'Bees', 'bee', false],
      ['alpacas', 'Alpacas', 'camelid', false], ['firewood', 'Firewood', '', false], ['pet_dog', 'Pet dog', 'dog', true],
      ['pet_cat', 'Pet cat', 'cat', true], ['pet_rabbit', 'Pet rabbit', 'rabbit', true], ['pet_goat', 'Pet goat', 'goat', true],
    ]);
    const notes = Object.fromEntries(CHORE_TEMPLATES.map((c) => [c.id, c.note]));
    expect(notes.pet_cat).toBe('Pet cat chores. Medicines and preventives: follow your vet and the product label - Barnlow only reminds you.');
    expect(notes.bees).toMatch(/^Beekeeping is mostly weekly and seasonal work\./);
    expect(['goats', 'chickens', 'swine', 'cattle', 'rabbits', 'alpacas', 'firewood'].map((id) => notes[id])).toEqual(Array(7).fill(''));
  });

  test('15 texts per cell for the farm categories, the table counts for the pets, 979 in all', () => {
    let total = 0;
    for (const category of CHORE_TEMPLATES) {
      const counts = TEMPLATE_FREQS.map((f) => category.f[f].length);
      expect(counts, category.id).toEqual(PET_COUNTS[category.id] ?? Array(7).fill(15));
      total += counts.reduce((a, b) => a + b, 0);
    }
    expect(total).toBe(979);
  });

  test('every text is trimmed, not empty, at most 200 characters and unique in its cell (ignoring case)', () => {
    for (const category of CHORE_TEMPLATES) {
      for (const freq of TEMPLATE_FREQS) {
        const texts = category.f[freq];
        for (const text of texts) {
          expect(text.length > 0 && text.length <= 200 && text === text.trim(), `${category.id} ${freq}: "${text}"`).toBe(true);
        }
        expect(new Set(texts.map((t) => t.toLowerCase())).size, `${category.id} ${freq}`).toBe(texts.length);
      }
    }
    // Nor is any text written twice anywhere in the library.
    const all = CHORE_TEMPLATES.flatMap((c) => TEMPLATE_FREQS.flatMap((f) => c.f[f].map((t) => t.toLowerCase())));
    expect(all.filter((t, i) => all.indexOf(t) !== i)).toEqual([]);
  });

  test('the sample rows are in their cells, and the milking samples count milk', () => {
    expect(cell('goats', 'daily')).toEqual(expect.arrayContaining(['Fresh water, scrub the buckets out', 'Milk, morning', 'Milk, evening']));
    expect(cell('chickens', 'winter')).toContain('Keep water liquid — the single biggest winter job');
    expect(cell('bees', 'daily')).toContain('Watch the entrance for five minutes');
    expect(cell('cattle', 'spring')).toContain('Calving season — night checks every few hours');
    expect(cell('firewood', 'fall')).toContain('Check the gasket seal with the dollar bill test');
    expect(cell('pet_dog', 'monthly')).toContain('Heartworm prevention (per your vet)');
    for (const title of ['Milk, morning', 'Milk, evening']) expect(countsMilk({ title, count: '' } as Chore)).toBe(true);
  });

  test('frequency words and group names', () => {
    expect(TEMPLATE_FREQS.map((f) => FREQ_WORDS[f])).toEqual(['Daily', 'Weekly', 'Monthly', 'Spring', 'Summer', 'Fall', 'Winter']);
    expect([groupName('pet_dog'), groupName(''), groupName(undefined), groupName('orchard')]).toEqual(['Pet dog', 'My chores', 'My chores', 'Orchard']);
  });
});

/** The chore a library pick makes, replayed. */
function replayed(record: NewRecord | null, ...before: LogEvent[]): ReturnType<typeof stateOf> {
  if (!record) throw new Error('no record');
  return stateOf(...before, ev(record.kind, record.data, 'pc', '2027-01-01T12:00:00.000Z'));
}

describe('library texts as chores', () => {
  test('a season text comes up at once when its season has begun, then at the start of the season next year', () => {
    const state = replayed(templateChore('goats', 'spring', 0, 'g1', '2027-04-10'));
    const chore = state.chores.get('g1')!;
    expect(chore).toMatchObject({ every: 'once', seasons: ['spring'], cat: 'goats', lib: 'goats|spring|0', active: true, assign: [] });
    expect(choreDueDates(chore, '2027-04-01', '2028-12-31')).toEqual(['2027-04-10', '2028-03-01']);
    expect(choresForDay(state, '2027-04-10').map((i) => i.chore.cid)).toEqual(['g1']);
  });

  test('on a southern farm spring starts on 1 September', () => {
    const state = replayed(templateChore('goats', 'spring', 0, 'g1', '2027-04-10'), farm({ hemisphere: 'S' }));
    // April is fall in the south: the chore waits for its spring.
    expect(choreDueDates(state.chores.get('g1')!, '2027-04-01', '2028-04-30', 'S')).toEqual(['2027-09-01']);
  });

  test('monthly on the 31st falls on the 28th; weekly on the start\'s weekday; daily as it is', () => {
    const monthly = replayed(templateChore('cattle', 'monthly', 2, 'm', '2027-01-31', ['kid'])).chores.get('m')!;
    expect([monthly.monthDay, monthly.assign]).toEqual([28, ['kid']]);
    expect(choreDueDates(monthly, '2027-02-01', '2027-03-31')).toEqual(['2027-02-28', '2027-03-28']);
    const weekly = replayed(templateChore('bees', 'weekly', 0, 'w', '2027-01-06')).chores.get('w')!;
    expect(choreDueDates(weekly, '2027-01-06', '2027-01-20')).toEqual(['2027-01-06', '2027-01-13', '2027-01-20']);
    const daily = replayed(templateChore('goats', 'daily', 1, 'd', '2027-01-06')).chores.get('d')!;
    expect([daily.every, daily.title, daily.lib]).toEqual(['daily', 'Milk, morning', 'goats|daily|1']);
  });

  test('an unknown category, frequency or index makes nothing', () => {
    expect([templateChore('horses', 'daily', 0, 'x', '2027-01-01'), templateChore('goats', 'yearly', 0, 'x', '2027-01-01'),
      templateChore('goats', 'daily', 15, 'x', '2027-01-01'), templateChore('pet_cat', 'fall', 3, 'x', '2027-01-01')]).toEqual([null, null, null, null]);
  });

  test('an own entry keeps its own key; a removed chore frees its key', () => {
    const own = templateChoreEvent('chickens', 'weekly', 'Oil the hinges', 'chickens|weekly|xe1', 'o', '2027-01-06', []);
    const state = replayed(own);
    expect(usedLibKeys(state).has('chickens|weekly|xe1')).toBe(true);
    const removed = stateOf(...state.log, ev('chore.set', { cid: 'o', gone: true, active: false }, 'pc', '2027-01-02T00:00:00.000Z'));
    expect(usedLibKeys(removed).has('chickens|weekly|xe1')).toBe(false);
  });
});
