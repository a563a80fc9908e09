import { describe, expect, test } from 'vitest';
import { moneyFormHtml, splitBoxHtml, taxLineText, type FormView } from '../../../../web/business/money/money-form-markup';
import { taxLinesCard } from '../../../../web/business/money/tax-lines-card';
import { HOSTILE } from '../../../support/hostile';
import { money, pc, stateOf, unit } from './support';

const view = (over: Partial<FormView> = {}): FormView => ({
  title: 'Money out', kind: 'expense', date: '2026-03-01', youth: 'hidden', youthOn: false, canSplit: true, kids: [], picked: [],
  prj: '', paidBy: 'family', item: '', qty: '', per: '', each: '', category: 'feed', amount: '', uid: '', species: '', note: '',
  photo: null, src: '', existing: false, ...over,
});

/** The options of the select whose data-key is `key`, as [value, label, selected]. */
function selectOptions(html: string, key: string): Array<[string, string, boolean]> {
  const start = html.indexOf(`data-key="${key}"`);
  const body = html.slice(start, html.indexOf('</select>', start));
  return [...body.matchAll(/<option value="([^"]*)"( selected)?>([^<]*)<\/option>/g)].map((m) => [m[1]!, m[3]!, Boolean(m[2])]);
}

describe('tax-line card', () => {
  test('feed lists its usual line first with "(Usual)" and not again; vet lists both wordings', () => {
    const html = taxLinesCard(stateOf());
    const feed = selectOptions(html, 'expense|feed');
    expect(feed[0]).toEqual(['', 'Line 16 - Feed (Usual)', true]);
    expect(feed.filter(([, label]) => label.startsWith('Line 16 - Feed'))).toHaveLength(1);
    expect(feed.slice(-2)).toEqual([['__own', 'Type your own…', false], ['-', 'Leave it off the totals', false]]);
    const vet = selectOptions(html, 'expense|vet / medicine').map(([, label]) => label);
    expect(vet[0]).toBe('Line 31 - Vet, breeding, and medicine (Usual)');
    expect(vet).toContain('Line 31 - Vet, breeding, medicine');
    expect(html).toContain('<a href="#/yearend">Year-end records</a>');
  });

  test('a stored choice, "-" and a line of the farm\'s own are selected', () => {
    const html = taxLinesCard(stateOf(pc('farm.set', { taxLines: {
      'expense|feed': '-', 'expense|fuel': 'Line 10 - Car and truck', 'income|eggs': 'My line <b>', 'eggs|income': 'ignored',
    } })));
    expect(selectOptions(html, 'expense|feed').find(([, , on]) => on)![0]).toBe('-');
    expect(selectOptions(html, 'expense|fuel').find(([, , on]) => on)![0]).toBe('Line 10 - Car and truck');
    expect(html).toContain('<option value="My line &lt;b&gt;" selected>My line &lt;b&gt;</option>');
  });
});

describe('money form markup', () => {
  test.each(HOSTILE.map((t) => [t.slice(0, 30), t]))('hostile text stays text: %s', (_short, text) => {
    const state = stateOf(
      pc('person.set', { pid: 'k', name: text, role: 'youth' }), pc('project.set', { prj: 'p', pid: 'k', name: text, program: text }),
      unit('u', { name: text, species: text }), pc('mitem.set', { id: 'own-x', kind: 'expense', group: text, own: true, title: text, unit: text, price: 2 }),
    );
    const html = moneyFormHtml(state, view({ youth: 'shown', youthOn: true, kids: [...state.people.values()], picked: ['k'], item: 'own-x', note: text, per: text, src: text, existing: true, category: text }));
    expect(html).not.toMatch(/<script|<img src=x|<svg/);
    const split = splitBoxHtml(state, [{ pid: 'k', name: text, prj: 'p', share: text }, { pid: text, name: text, prj: '', share: '' }]);
    expect(split).not.toMatch(/<script|<img src=x|<svg/);
  });

  test('fields: the item list of switched-on items with prices, the tax line, the source and Remove', () => {
    const state = stateOf(pc('mitem.set', { id: 'ex-hay', kind: 'expense', group: 'feed', price: 9.5, on: true }));
    const html = moneyFormHtml(state, view({ existing: true, src: 'treat' }));
    expect(html).toContain('<optgroup label="Feed + hay"><option value="ex-hay">Hay - $9.50 / bale</option></optgroup>');
    expect(html).toContain('Year-end records: Line 16 - Feed (Your choice - Settings › Money &amp; feed).');
    expect(html).toContain('Saved from a treatment.');
    expect(html).toContain('id="mRemove"');
    expect(moneyFormHtml(stateOf(), view())).toMatch(/id="mItemRow" hidden/);
  });

  test('the tax line: left off, and nothing for a child', () => {
    const state = stateOf(pc('farm.set', { taxLines: { 'expense|feed': '-' } }));
    expect(taxLineText(state, 'feed', 'expense', false)).toBe('Year-end records: left off the totals (Your choice - Settings › Money & feed).');
    expect(taxLineText(state, 'feed', 'expense', true)).toBe('');
  });

  test('animals: removed, reference and egg sets left out; others with their status', () => {
    const state = stateOf(
      unit('a', { name: 'Alma' }), unit('b', { name: 'Bo' }), pc('unit.status', { uid: 'b', status: 'sold', date: '2026-01-01' }),
      unit('r', { name: 'Ref', status: 'reference' }), unit('e', { kind: 'eggs', name: 'Set' }), money('m', {}),
    );
    const html = moneyFormHtml(state, view());
    expect(html).toContain('<option value="a">Alma</option><option value="b">Bo (sold)</option></select>');
    expect(html).not.toContain('Ref');
  });
});
