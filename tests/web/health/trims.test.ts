import { describe, expect, test } from 'vitest';
import {
  farmTrimDays, getsTrims, lastTrim, TRIM_NOTE_WORDS, trimDaysFor, trimMilestone, trimNoteOffer, trimSettingsCard,
  trimWord, typedTrimDays, trimDetailsRow, trimButton, trimOthers,
} from '../../../web/health/trims';
import { trimNotes } from '../../../web/health/trims/trim-notes';
import { animalReminders } from '../../../web/health/care';
import { add, farm, rec, trim } from './care-farms';

describe('trim words and intervals', () => {
  test.each([
    ['cattle', 'Hoof trim'], ['dog', 'Nail trim'], ['goat', 'Hoof trim'], ['camelid', 'Toenail trim'], ['bee', 'Trim'], ['nope', 'Trim'],
  ])('a %s: %s', (species, word) => {
    expect(trimWord(species)).toBe(word);
  });

  test.each([
    ['5', 7], ['1000', 730], ['90.4', 90], ['', null], ['  ', null],
  ])('the dialog reads %j as %j', (typed, days) => {
    expect(typedTrimDays(typed)).toBe(days);
  });

  test.each([
    ['800', null], ['6', null], ['7', 7], ['730.2', 730], ['', null], ['abc', null],
  ])('the settings card reads %j as %j', (typed, days) => {
    expect(farmTrimDays(typed)).toBe(days);
  });

  test.each([
    [{ trimDays: 90 }, { goat: 30 }, 90],
    [{}, { goat: 30.4 }, 30],
    [{}, {}, null],
    [{ trimDays: 0 }, { goat: 30 }, null],
    [{ trimDays: '' }, { goat: 30 }, 30],
    [{ trimDays: null }, { goat: -4 }, null],
  ])('own %o with the farm %o: %j', (own, farmDays, days) => {
    const state = farm(rec('farm.set', { trimDays: farmDays }), add('g', { species: 'goat' }), rec('unit.edit', { uid: 'g', fields: own }));
    expect(trimDaysFor(state, state.units.get('g')!)).toBe(days);
  });

  test('who gets trims', () => {
    const state = farm(
      add('g', { species: 'goat' }), add('h', { species: 'bee', kind: 'colony' }), add('e', { species: 'poultry', kind: 'eggs' }),
      add('s', { species: 'goat' }), rec('unit.status', { uid: 's', status: 'sold', date: '2026-01-01' }),
    );
    expect(['g', 'h', 'e', 's'].map((uid) => getsTrims(state.units.get(uid)!))).toEqual([true, false, false, false]);
    expect(trimMilestone('goat')?.id).toBe('gt_hoof');
  });
});

describe('notes that read like trims', () => {
  test.each([
    ['trimmed her back hooves', true],
    ['Back hooves trimmed', true],
    ['nails clipped today', true],
    ['dew claws trimmed', true],
    ['clipped the dew claws', true],
    ['trimming the dewclaws', false],
    ['hooves look long. Trim next week', false],
    ['trim the hedge by the barn feet away', false],
    ['clipping toenails', true],
    ['Hoof; trimmed', false],
  ])('%j: %s', (text, matches) => {
    expect(TRIM_NOTE_WORDS.test(text)).toBe(matches);
  });

  test('a trim note on a day with a trim record is not offered', () => {
    const state = farm(
      add('g', { species: 'goat', name: 'Daisy' }),
      rec('note', { uid: 'g', date: '2026-05-01', text: 'trimmed her back hooves', id: 'n1' }),
      rec('note', { uid: 'g', date: '2026-05-09', text: 'hooves trimmed <b>short</b>', id: 'n2' }),
      rec('note', { uid: 'g', date: '2026-05-10', text: 'ate well', id: 'n3' }),
      trim('g', '2026-05-01'),
    );
    const g = state.units.get('g')!;
    expect(trimNotes(state, g).map((n) => n.date)).toEqual(['2026-05-09']);
    const html = trimNoteOffer(state, g, '2026-06-01');
    expect(html).toContain('hooves trimmed &lt;b&gt;short&lt;/b&gt;');
    expect(html).toContain("✂ This reads like a hoof trim - it isn't on the trim schedule yet.");
    const hive = farm(add('h', { species: 'bee', kind: 'colony' }), rec('note', { uid: 'h', date: '2026-05-01', text: 'feet trimmed', id: 'n' }));
    expect(trimNoteOffer(hive, hive.units.get('h')!, '2026-06-01')).toBe('');
  });
});

describe('the animal page pieces', () => {
  const state = farm(
    add('g', { species: 'goat', name: 'Daisy', location: 'Barn' }), trim('g', '2026-03-01'),
    add('g2', { species: 'goat', name: 'Bella', location: 'Barn' }), rec('unit.edit', { uid: 'g2', fields: { trimDays: 45 } }),
    add('g3', { species: 'goat', name: 'Anna' }), add('g4', { species: 'goat', name: 'Cleo', location: 'Acre' }),
    add('grp', { species: 'goat', kind: 'group', count: 4 }),
    add('r', { species: 'rabbit', kind: 'group', count: 6 }),
  );
  const u = (uid: string) => state.units.get(uid)!;

  test.each([
    ['g', ['Last hoof trim', 'Mar 1 · every 56 days']],
    ['g2', ['Last hoof trim', 'Not recorded yet · every 45 days (its own)']],
    ['r', ['Last nail trim', 'Not recorded yet · every 42 days']],
  ])('details of %s', (uid, row) => {
    expect(trimDetailsRow(state, u(uid), '2026-06-01')).toEqual(row);
    expect(trimButton(u(uid))).toContain(`✂ ${row[0]!.slice(5, 6).toUpperCase()}${row[0]!.slice(6)}`);
  });

  test('the others in the dialog: by location, unplaced last, no groups', () => {
    expect(trimOthers(state, u('g')).map((o) => o.name)).toEqual(['Cleo', 'Bella', 'Anna']);
    expect(lastTrim(state, 'g')).toBe('2026-03-01');
  });

  test('reminders by due date, undated last', () => {
    const tasks = animalReminders(state, u('g2'), '2026-06-01');
    expect(tasks.at(-1)?.due).toBeNull();
    const dated = tasks.filter((t) => t.due).map((t) => t.due!);
    expect([...dated].sort()).toEqual(dated);
  });

  test('the settings card lists the kinds that get trims, and nothing without them', () => {
    const html = trimSettingsCard(farm(rec('farm.set', { trimDays: { goat: 40 } }), add('g', { species: 'goat' }), add('d', { species: 'dog' }), add('h', { species: 'bee', kind: 'colony' })));
    expect(html).toContain('Dogs (guardian) - Nail trim every');
    expect(html).toContain('Goats - Hoof trim every');
    expect(html).toContain('value="40"');
    expect(html.indexOf('Dogs')).toBeLessThan(html.indexOf('Goats'));
    expect(trimSettingsCard(farm(add('h', { species: 'bee', kind: 'colony' })))).toBe('');
  });
});
