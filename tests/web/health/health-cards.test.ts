import { describe, expect, test } from 'vitest';
import { healthCheckBody } from '../../../web/health/checks/health-check-form';
import { healthCard } from '../../../web/health/checks/health-card';
import { liveEventId } from '../../../web/health/checks/live-event-id';
import { isFemaleDairy } from '../../../web/health/dairy';
import { clearOnText, treatmentsCard } from '../../../web/health/treatment/treatments-card';
import { HOSTILE } from '../../support/hostile';
import { ev, stateOf } from '../core/support/events';

const AT = '2026-06-01T10:00:00.000Z';
const TODAY = '2026-12-10';
const add = ev('unit.add', { uid: 'doe', kind: 'animal', species: 'goat', sex: 'F', purpose: 'dairy', name: 'Daisy', status: 'active' }, 'pc1', AT);
const text = (html: string) => html.replace(/<[^>]+>/g, ' ').replace(/\s+/g, ' ').trim()
  .replace(/&quot;/g, '"').replace(/&#39;/g, "'").replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&amp;/g, '&');

describe('the health card', () => {
  test('entries newest first in sentence case, an update thread of the last 3, a treatment offer, notes that read like one', () => {
    const older = ev('health', { uid: 'doe', hid: 'h1', date: '2026-11-01', kind: 'injury', text: 'cut on leg', photos: ['pic1'] }, 'pc1', AT);
    const newer = ev('health', { uid: 'doe', hid: 'h2', date: '2026-11-20', kind: 'vet visit', text: 'gave Banamine 2cc' }, 'pc1', AT);
    const updates = [1, 2, 3, 4].map((i) => ev('health.note', { uid: 'doe', hid: 'h1', note: `update ${i}` }, 'pc1', AT));
    const note = ev('note', { uid: 'doe', date: '2026-11-25', text: 'wormed with Cydectin 5 mL' }, 'pc1', AT);
    const plain = ev('note', { uid: 'doe', date: '2026-11-26', text: 'looks fine' }, 'pc1', AT);
    const html = healthCard(stateOf(add, older, newer, ...updates, note, plain), stateOf(add, older, newer, ...updates, note, plain).units.get('doe')!, TODAY);
    const shown = text(html);
    expect(shown.indexOf('Vet visit Nov 20')).toBeLessThan(shown.indexOf('Injury Nov 1'));
    expect(shown).toContain('💉 This reads like a treatment (Banamine) - no treatment is on file for it, so no withdrawal is tracked. ↪ Make it a treatment');
    expect(html).toContain('1 earlier note');
    expect(html.match(/update \d/g)).toEqual(['update 1', 'update 2', 'update 3', 'update 4']);
    expect(html).toContain('<img class="thumb" data-pic="pic1" alt="Picture">');
    expect(shown).toContain('Note Nov 25 wormed with Cydectin 5 mL 💉 This reads like a treatment (Cydectin) - no treatment is on file for it. ↪ Make it a treatment');
    expect(shown).not.toContain('looks fine');
    expect(html).toContain(`data-nmake="${note.id}"`);
  });

  test('no entries', () => {
    const state = stateOf(add);
    expect(text(healthCard(state, state.units.get('doe')!, TODAY))).toBe(
      'Health + Health check No health checks yet. Use these to document injuries, healing and anything you want to keep an eye on - With pictures.');
  });

  test.each(HOSTILE.map((t) => [t.slice(0, 20), t]))('hostile text shows as text: %s', (_l, t) => {
    const state = stateOf(add, ev('health', { uid: 'doe', hid: 'h', date: '2026-11-01', kind: t, text: t, photos: [t] }, 'pc1', AT),
      ev('health.note', { uid: 'doe', hid: 'h', note: t }, 'pc1', AT));
    const html = healthCard(state, state.units.get('doe')!, TODAY);
    expect(html).not.toMatch(/<script|<img src=x/i);
  });

  test('the form: the kinds in order, the pictures only when the picture store is there', () => {
    const body = healthCheckBody(TODAY, true);
    expect([...body.matchAll(/<option value="[^"]*">([^<]+)</g)].map((m) => m[1])).toEqual(
      ['Check-up', 'Injury', 'Healing progress', 'Illness', 'Concern', 'Vet visit', 'Body condition', 'Other']);
    expect(body).toContain('Pictures (Up to 8 - Take one or pick from the gallery)');
    expect(healthCheckBody(TODAY, false)).not.toContain('type="file"');
  });

  test('liveEventId answers the newest live event, else ""', () => {
    const a = ev('health', { uid: 'doe', hid: 'h1', date: '2026-11-01' }, 'pc1', AT);
    const b = ev('health', { uid: 'doe', hid: 'h1', date: '2026-11-02' }, 'pc1', '2026-06-01T10:01:00.000Z');
    const state = stateOf(add, a, b, ev('rec.void', { id: b.id }, 'pc1', '2026-06-01T10:02:00.000Z'));
    expect(liveEventId(state, 'health', 'h1')).toBe(a.id);
    expect(liveEventId(state, 'health', 'nope')).toBe('');
  });

  test.each([
    [{ sex: 'F', purpose: 'DAIRY' }, true], [{ sex: 'F', purpose: 'dairy goat' }, false], [{ sex: 'M', purpose: 'dairy' }, false], [null, false],
  ])('female dairy: %j → %s', (facts, dairy) => {
    expect(isFemaleDairy(facts)).toBe(dairy);
  });
});

describe('the treatments card', () => {
  const treat = (data: Record<string, unknown>, at = AT) => ev('treat', { uids: ['doe'], ...data }, 'pc1', at);

  test.each([
    [{ date: '2026-12-01', meat_days: 6, milk_hours: 36 }, 'meat Dec 8, milk Dec 4'],
    [{ date: '2026-12-01', meat_days: 0.5, egg_days: '2' }, 'meat Dec 3, eggs Dec 4'],
    [{ date: '2026-12-01', honey: { supers: false, days: 42, max_days: 56, wait_after: 14 } }, 'honey supers Jan 26, 2027'],
    [{ date: '2026-12-01', meat_days: null }, '-'],
  ])('clear on: %j → %s', (data, words) => {
    const state = stateOf(add, treat({ tid: 't', ...data }));
    expect(clearOnText(state.treatments[0]!, TODAY)).toBe(words);
  });

  test('rows newest first; extra-label with its vet; the blank milk question for a parent and for others; two fixes that disagree', () => {
    const state = stateOf(add,
      treat({ tid: 'a', date: '2026-11-01', product: 'Valbazen', dose: '5 mL', reason: 'worms', meat_days: 9, notMilk: true }),
      treat({ tid: 'b', date: '2026-11-20', product: 'LA-200', extraLabel: true, vet: 'Dr. <b>Lee</b>', meat_days: 28, milk_hours: 96 }),
      treat({ tid: 'b', date: '2026-11-20', product: 'LA-200', extraLabel: true, vet: 'Dr. <b>Lee</b>', meat_days: 21, milk_hours: 120 }, '2026-06-01T10:05:00.000Z'),
      ev('birth', { birthId: 'bb', dam: 'doe', date: '2026-11-25', kids: [] }, 'pc1', AT));
    const unit = state.units.get('doe')!;
    const parent = treatmentsCard(state, unit, true, TODAY);
    const rows = [...parent.matchAll(/<tr data-tid="([^"]+)">/g)].map((m) => m[1]);
    expect(rows).toEqual(['b', 'a']);
    expect(parent).toContain('<small class="bad">Extra-label (Dr. &lt;b&gt;Lee&lt;/b&gt;)</small>');
    expect(text(parent)).toContain('⚠ Daisy gave birth Nov 25 - she was treated with Valbazen on Nov 1 with "Not in milk" ticked, so NO milk time is on file. Check the label or your vet before her milk is used. Type the time with Edit on this treatment, or ✓ Checked');
    expect(text(parent)).toContain("⚠ This treatment was fixed on two devices at the same time and they don't agree (Nov 20: meat 21 d, milk 120 h / Nov 20: meat 28 d, milk 96 h). The LONGER hold is used.");
    expect(text(treatmentsCard(state, unit, false, TODAY))).toContain('Type the time with Edit on this treatment, or a parent marks it Checked.');
    const checked = stateOf(...state.log, ev('treat.dryok', { tid: 'a' }, 'pc1', '2026-06-01T10:09:00.000Z'));
    expect(treatmentsCard(checked, checked.units.get('doe')!, true, TODAY)).not.toContain('data-dryok');
    expect(treatmentsCard(stateOf(add), unit, true, TODAY)).toBe('');
  });
});

describe('the treatment dialog markup', () => {
  test.each(HOSTILE.map((t) => [t.slice(0, 20), t]))('a farm product named with hostile text shows as text: %s', async (_l, t) => {
    const { pickerMarkup } = await import('../../../web/health/treatment/treatment-form-body');
    const { labelBoxHtml } = await import('../../../web/health/treatment/label-box');
    const { readPick } = await import('../../../web/health/treatment/product-picker');
    const state = stateOf(add, ev('myprod.set', { id: 'p', name: t, active: t, species: [t], speciesSet: true, entered: '2026-11-01' }, 'pc1', AT));
    const html = pickerMarkup(state, 'goat') + labelBoxHtml(readPick(state, 'my:p'), state.units.get('doe')!, null, TODAY);
    expect(html).not.toMatch(/<script|<img src=x/i);
  });
});
