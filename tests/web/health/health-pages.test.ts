import { describe, expect, test } from 'vitest';
import { esc } from '../../../web/core/kit/escape';
import { medicineCard, medicineSettingsCard, medicineSpeciesLabel } from '../../../web/health/medicine';
import { FDA_RULE_LINK, PROHIBITED_DRUGS, rulesPage, warnLine, whyLink } from '../../../web/health/rules';
import { termsMarkup } from '../../../web/health/terms';
import { HOSTILE } from '../../support/hostile';
import { ev, stateOf } from '../core/support/events';

const AT = '2026-06-01T10:00:00.000Z';
const text = (html: string) => html.replace(/<[^>]+>/g, '').replace(/&#39;/g, "'").replace(/&quot;/g, '"').replace(/&amp;/g, '&');

describe('the rules page', () => {
  test('four cards with their ids, the twelve groups and the outside link', () => {
    const html = rulesPage();
    expect([...html.matchAll(/<div class="card" id="([^"]+)"/g)].map((m) => m[1])).toEqual(['r-holds', 'r-fda', 'r-extra', 'r-terms']);
    expect(html.match(/<li>/g)).toHaveLength(PROHIBITED_DRUGS.length + 5);
    expect(html).toContain(`<a href="${FDA_RULE_LINK}" data-ext>Read 21 CFR 530.41 (FDA / eCFR)</a>`);
    expect(html.match(/<a /g)).toHaveLength(1);
    expect(html).toContain('<p class="muted">Terms version 1.</p>');
    expect(text(html)).toContain('"Not for lactating dairy animals" / "not for laying hens" on a label means there is no milk or egg time');
  });

  test.each(HOSTILE.map((t) => [t.slice(0, 30), t]))('the agreement note shows as text: %s', (_label, t) => {
    const extra = `Agreed by ${t} on Jun 1.`;
    expect(rulesPage(extra)).toContain(`<p class="muted">Terms version 1. ${esc(extra)}</p>`);
  });

  test('the terms end with their last real point: the empty one draws nothing', () => {
    const html = termsMarkup();
    expect(html.match(/<li>/g)).toHaveLength(5);
    expect(html).not.toContain('<li><b></b></li>');
    expect(html.endsWith("nobody else can recover them.</li></ul>")).toBe(true);
  });

  test.each([
    ['with an anchor', ['Not for dairy', 'fda', true], '<p class="bad warnline">⚠ Not for dairy <a class="why" href="#/rules/fda">Why?</a></p>'],
    ['muted, no anchor', ['<b>x</b>', '', false], '<p class="muted warnline">⚠ <b>x</b> <a class="why" href="#/rules">Why?</a></p>'],
  ] as const)('a warning line %s', (_case, [html, anchor, bad], out) => {
    expect(warnLine(html, anchor, bad)).toBe(out);
  });

  test('a Why? link without an anchor goes to the page', () => {
    expect(whyLink()).toBe('<a class="why" href="#/rules">Why?</a>');
  });
});

describe('the medicine card', () => {
  const product = (id: string, data: Record<string, unknown>) => ev('myprod.set', { id, ...data }, 'pc1', AT);

  test('rows sorted by name and species, with rates, withdrawals and vet', () => {
    const s = stateOf(
      product('m1', { name: 'Wormer', species: ['sheep'], rate: { amt: 3, unit: 'mL', per: 100, perUnit: 'lb' }, meat_days: 1 }),
      product('m2', { name: 'Wormer', species: ['goat'], dose: '1 mL per kg', rate: { amt: 1, unit: 'mL', per: 1, perUnit: 'kg' }, milk_hours: 96, egg_days: 2 }),
      product('m3', { name: 'Antibiotic', active: 'oxytetracycline', route: 'IM', dose: '5 cc', rate: { amt: 1, unit: 'mL', per: 10, perUnit: 'kg' }, vet: 'Dr Lee' }),
      product('m4', { name: 'Calf paste', species: ['poultry'] }),
    );
    const rows = (medicineCard(s).match(/<li>.*?<\/li>/g) ?? []).map(text);
    expect(rows).toEqual([
      'Antibiotic · oxytetracycline · IMFor: Not set - tap Edit to pickDose: 5 cc 🧮 (1 mL per 10 kg)Vet: Dr LeeEdit',
      'Calf pasteFor: Chickens / poultryEdit',
      'WormerFor: GoatsDose: 1 mL per kg 🧮Withdrawal: milk 96 hours · eggs 2 daysEdit',
      'WormerFor: SheepDose: 3 mL per 100 lb 🧮Withdrawal: meat 1 dayEdit',
    ]);
    expect(medicineCard(s)).toContain('🧮 = the product has a rate saved');
  });

  test('no products; dose math ticked from the farm setting', () => {
    const html = medicineCard(stateOf(ev('farm.set', { doseCalc: true }, 'pc1', AT)));
    expect(html).toContain('<p class="muted">None yet.</p>');
    expect(html).toContain('id="medDose" checked');
    expect(html).not.toContain('🧮 = the product');
  });

  test.each(HOSTILE.map((t) => [t.slice(0, 30), t]))('typed words show as text: %s', (_label, t) => {
    const html = medicineCard(stateOf(product('m1', { name: t, active: t, route: t, dose: t, vet: t, species: [t] })));
    expect(html).toContain(`<b>${esc(t.trim().slice(0, 80))}</b>`);
    expect(html).not.toMatch(/<(script|img|svg)/i);
  });

  test('sits on Settings for parent devices, after the trims card', () => {
    expect(medicineSettingsCard).toMatchObject({ key: 'medicine', order: 8, parentOnly: true });
  });

  test.each([['poultry', 'Chickens / poultry'], ['goat', 'Goats'], ['guinea_pig', 'Guinea pigs'], ['yak', 'Yak']])(
    'species %s is called %s', (species, label) => {
      expect(medicineSpeciesLabel(species)).toBe(label);
    });
});
