import { describe, expect, test } from 'vitest';
import { dated, eggsEntry, milkEntry, miteEntry } from '../../../../web/core/records/production/dated-entries';
import { hatchEntry } from '../../../../web/core/records/production/hatch-and-snapshot';
import {
  candleRemoved, hatchFigures, hatchToast, per100, readEggCounts, readMiteCheck,
} from '../../../../web/business/production/entry-reads';
import { quickMilkAmounts, readMilkAmount, slotForHour } from '../../../../web/business/production/milk';
import { milkToLb, lastMilkUnit } from '../../../../web/core/queries/chore-counts/milk';
import { round2 } from '../../../../web/business/production/by-day';
import { harvestToast, inspectionRecords, miteRule, mitePreview, miteToast } from '../../../../web/business/production/forms/hive-forms';
import { milkFormBody } from '../../../../web/business/production/forms/milk-form';
import { eggsFormBody } from '../../../../web/business/production/forms/eggs-form';
import { setEggsPreview } from '../../../../web/business/production/forms/set-eggs-form';
import { HOSTILE } from '../../../support/hostile';
import { farm, made, on } from './support';

describe('eggs collected', () => {
  test.each([
    ['0', '0', 'How many eggs?'],
    ['', '', 'How many eggs?'],
    ['-3', '0', 'How many eggs?'],
    ['twelve', '0', 'How many eggs?'],
    ['12', '13', 'Thrown out can\'t be more than the eggs collected.'],
    ['12', '-1', 'How many were thrown out?'],
    ['12', '2', { count: 12, broken: 2 }],
    ['12', '', { count: 12, broken: 0 }],
    ['12', '12', { count: 12, broken: 12 }],
  ])('%s eggs, %s thrown out', (eggs, broken, expected) => {
    expect(readEggCounts(eggs, broken)).toEqual(expected);
  });

  test('12 with 2 thrown out is stored as count 12 and broken 2', () => {
    const read = readEggCounts('12', '2') as { count: number; broken: number };
    const state = farm(...made('2026-03-02', eggsEntry({ uid: 'hens', date: '2026-03-02', ...read })));
    expect(state.eggs).toMatchObject([{ uid: 'hens', date: '2026-03-02', count: 12, broken: 2, slot: '' }]);
  });

  test('an egg withdrawal running today warns, with the date and product; hostile names show as text', () => {
    const hens = on('2026-03-01', 'unit.add', { uid: 'h', kind: 'group', species: 'poultry', name: HOSTILE[0], count: 10 });
    const treat = on('2026-03-01', 'treat', { tid: 't', uids: ['h'], date: '2026-03-01', product: 'Wormer <b>', egg_days: 14 });
    const html = eggsFormBody(farm(hens, treat), farm(hens, treat).units.get('h')!, '2026-03-05');
    expect(html).toContain('is on an egg withdrawal until Mar 16 (Wormer &lt;b&gt;)');
    expect(html).not.toContain('<b>');
    expect(html).not.toContain('<script');
  });
});

describe('milk', () => {
  test.each([
    ['6,5', 'gal', 6.5, 55.9],
    ['6.5', 'lb', 6.5, 6.5],
    ['2', 'L', 2, 4.54],
    [' 1,25 ', 'qt', 1.25, 2.69],
  ])('%s %s is %s and %s lb', (typed, unit, amount, lb) => {
    const read = readMilkAmount(typed);
    expect(read).toBe(amount);
    expect(round2(milkToLb(read!, unit))).toBe(lb);
  });

  test.each(['0', '', '-2', 'lots', '0,0'])('"%s" is refused', (typed) => {
    expect(readMilkAmount(typed)).toBeNull();
  });

  test('11:59 proposes Morning, 12:00 Evening', () => {
    expect(slotForHour(11)).toBe('am');
    expect(slotForHour(12)).toBe('pm');
    const goat = on('2026-03-01', 'unit.add', { uid: 'g', species: 'goat', sex: 'F', name: 'Daisy' });
    const state = farm(goat);
    expect(milkFormBody(state, state.units.get('g')!, '2026-03-02', 11)).toContain('<option value="am" selected>Morning');
    expect(milkFormBody(state, state.units.get('g')!, '2026-03-02', 12)).toContain('<option value="pm" selected>Evening');
  });

  test('a metric farm without milk records uses L with the quick amounts 1, 2, 3, 4, 6', () => {
    const state = farm(on('2026-03-01', 'farm.set', { units: 'metric' }), on('2026-03-01', 'unit.add', { uid: 'g', species: 'goat', sex: 'F' }));
    expect(lastMilkUnit(state)).toBe('L');
    expect(quickMilkAmounts('L')).toEqual([1, 2, 3, 4, 6]);
    const html = milkFormBody(state, state.units.get('g')!, '2026-03-02', 8);
    expect(html).toContain('<option value="L" selected>L</option>');
    expect([...html.matchAll(/data-v="([^"]+)"/g)].map((m) => m[1])).toEqual(['1', '2', '3', '4', '6']);
  });

  test('the farm\'s last milk record sets the unit; the record keeps amount, unit and pounds', () => {
    const state = farm(...made('2026-03-02', milkEntry({ uid: 'g', date: '2026-03-02', amount: 6.5, unit: 'gal', lb: 55.9, slot: 'am', by: null, cid: null })));
    expect(lastMilkUnit(state)).toBe('gal');
    expect(quickMilkAmounts('gal')).toEqual([0.5, 1, 1.5, 2, 3]);
    expect(state.milk).toMatchObject([{ amount: 6.5, unit: 'gal', lb: 55.9, slot: 'am' }]);
  });
});

describe('egg sets, candling and the hatch', () => {
  const eggsUnit = (count: number) => on('2026-03-01', 'unit.add', { uid: 'set', kind: 'eggs', species: 'poultry', subtype: 'chicken', birth: '2026-03-01', count });

  test('candling 5 out when 3 are in stores 3 and leaves 0', () => {
    const removed = candleRemoved('5', 3);
    expect(removed).toBe(3);
    const state = farm(eggsUnit(3), ...made('2026-03-08', dated({ uid: 'set', date: '2026-03-08', type: 'candle', d: { removed, note: '' } })));
    expect(state.units.get('set')?.count).toBe(0);
    expect(candleRemoved('', 3)).toBe(0);
    expect(candleRemoved('-2', 3)).toBe(0);
  });

  test('a hatch of 0 makes no group and marks the set hatched', () => {
    const figures = hatchFigures({ hatched: '0', assisted: '', dis: '', clear: '' }, 12);
    expect(figures).toEqual({ hatched: 0, assisted: 0, dis: 0, clear: 0, unhatched: 12 });
    const state = farm(eggsUnit(12), ...made('2026-03-22', hatchEntry({ uid: 'set', date: '2026-03-22', ...figures, group: null })));
    expect(state.units.get('set')).toMatchObject({ status: 'hatched', statusNote: '0 hatched' });
    expect([...state.units.values()].filter((u) => u.kind === 'group')).toEqual([]);
    expect(hatchToast(0, 12)).toBe('0 hatched (0%)');
  });

  test('10 hatched of 12 is 83% and makes the chick group of 10', () => {
    const figures = hatchFigures({ hatched: '10', assisted: '1', dis: '1', clear: '1' }, 12);
    expect(figures.unhatched).toBe(2);
    expect(hatchToast(10, 12)).toBe('10 hatched (83%)');
    expect(hatchToast(4, 0)).toBe('4 hatched');
    const group = { uid: 'chicks', name: 'Spring hatch', purpose: '' };
    const state = farm(eggsUnit(12), ...made('2026-03-22', hatchEntry({ uid: 'set', date: '2026-03-22', ...figures, group })));
    expect(state.units.get('chicks')).toMatchObject({ kind: 'group', species: 'poultry', count: 10, birth: '2026-03-22', name: 'Spring hatch' });
  });

  test('the set-eggs preview gives the candling, lockdown and hatch days from the set date', () => {
    const html = setEggsPreview('poultry', 'chicken', '2026-03-01', '2026-03-01');
    expect(html).toContain('Candle: day 7 (Mar 8)');
    expect(html).toContain('Lockdown day 18: Mar 19');
    expect(html).toContain('Hatch day 21: Mar 22');
    expect(setEggsPreview('poultry', 'chicken', '', '2026-03-01')).toBe('');
    expect(setEggsPreview('goat', 'goat', '2026-03-01', '2026-03-01')).toBe('');
  });
});

describe('hives', () => {
  const hive = on('2026-01-01', 'unit.add', { uid: 'h', kind: 'colony', species: 'bee', name: 'East' });

  test('9 mites in 300 bees in the peak season is 3 per 100, at the threshold: TREAT', () => {
    const state = farm(hive);
    const rule = miteRule(state, state.units.get('h')!, '2026-07-10');
    expect(rule).toEqual({ threshold: 3, season: 'peak' });
    expect(per100(9, 300)).toBe(3);
    expect(mitePreview(rule, '300', '9')).toContain('TREAT');
    expect(mitePreview(rule, '300', '6')).toContain('OK');
    expect(mitePreview(rule, '', '')).toBe('Threshold now (peak): 3 mites per 100 bees');
    expect(miteToast(3, rule)).toBe('3 per 100 - At or over the 3 threshold for peak: plan a treatment');
    expect(miteToast(2, rule)).toBe('2 per 100 - Under the 3 threshold');
    const stored = farm(hive, ...made('2026-07-10', miteEntry({ uid: 'h', date: '2026-07-10', method: 'alcohol', sampled: 300, mites: 9 })));
    expect(stored.mites).toMatchObject([{ per100: 3, sampled: 300, mites: 9 }]);
  });

  test.each([
    ['0', '9', 'How many bees were in the sample?'],
    ['-300', '9', 'How many bees were in the sample?'],
    ['lots', '9', 'How many bees were in the sample?'],
    ['300', '', 'How many mites?'],
    ['300', '-1', 'How many mites?'],
    ['300', 'few', 'How many mites?'],
    ['', '9', { sampled: 300, mites: 9 }],
    ['250', '0', { sampled: 250, mites: 0 }],
  ])('mite check of %s bees and %s mites', (bees, mites, expected) => {
    expect(readMiteCheck(bees, mites)).toEqual(expected);
  });

  test('moisture 18.6 is a plain harvest; 18.7 may ferment', () => {
    expect(harvestToast(18.6)).toBe('Harvest saved');
    expect(harvestToast(18.7)).toBe('Saved - Moisture is high: it may ferment');
    expect(harvestToast(null)).toBe('Harvest saved');
  });

  test('an inspection writes only itself unless capped queen cells were found', () => {
    const answers = { queen: 'no', eggs: 'no', brood: '', temper: '', frames: '', honey: '', qcells: 'none', capped: false, note: '' };
    expect(inspectionRecords('h', '2026-07-10', answers).map((r) => r.kind)).toEqual(['inspect']);
    expect(inspectionRecords('h', '2026-07-10', { ...answers, qcells: 'swarm', capped: false }).map((r) => r.kind)).toEqual(['inspect']);
    const both = inspectionRecords('h', '2026-07-10', { ...answers, qcells: 'swarm', capped: true });
    expect(both.map((r) => r.kind)).toEqual(['inspect', 'dated']);
    expect(both[1]!.data).toEqual({ uid: 'h', date: '2026-07-10', type: 'queen_cells', d: { kind: 'swarm' } });
  });
});
