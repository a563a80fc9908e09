import { describe, expect, test } from 'vitest';
import { saleFieldsHtml } from '../../../web/animals/money/auto-entries';
import { birthFormHtml } from '../../../web/animals/forms/birth-form';
import { birthRowsHtml, rowDrafts } from '../../../web/animals/forms/birth-rows';
import { breedingFormHtml } from '../../../web/animals/forms/breeding-form';
import { fixBirthHtml } from '../../../web/animals/forms/fix-birth-form';
import { fixBreedingHtml, fixBreedingQuestion } from '../../../web/animals/forms/fix-breeding-form';
import { statusFormHtml } from '../../../web/animals/forms/status-form';
import { weighFormHtml } from '../../../web/animals/forms/weigh-form';
import { speciesPack } from '../../../web/animals/species';
import { openBreeding } from '../../../web/core/queries/breeding';
import type { LogEvent } from '../../../web/core/log/event';
import { HOSTILE } from '../../support/hostile';
import { atMin, ev, stateOf } from '../core/support/events';

const AT = '2026-05-01T10:00:00.000Z';
const TODAY = '2026-06-15';
let minute = 0;
const e = (kind: string, data: Record<string, unknown>): LogEvent => ev(kind, data, 'pc', atMin(AT, minute++));
const add = (uid: string, species: string, more: Record<string, unknown> = {}) => e('unit.add', { uid, species, sex: 'F', ...more });
const noMarkup = /<(script|img|svg)/;
const goatPack = speciesPack('goat')!;

describe('hostile names show as text', () => {
  test.each(HOSTILE.slice(0, 3).map((t) => [t]))('%s', (text) => {
    const state = stateOf(
      add('doe', 'goat', { name: text, tag: text }), add('buck', 'goat', { sex: 'M', name: text }),
      add('herd', 'sheep', { kind: 'group', count: 4, name: text }),
      e('breed', { bid: 'b1', dam: 'doe', sire: 'buck', date: '2026-06-01', note: text }),
      e('birth', { birthId: 'x', bid: 'b1', dam: 'doe', date: '2026-06-10', alive: 1, note: text, extra: { nest: text } }),
      e('treat', { tid: 't1', uids: ['herd'], date: '2026-06-10', product: text, meat_days: 30 }),
    );
    const doe = state.units.get('doe')!;
    const rows = [{ name: text, sex: 'U' as const, tag: text, weight: text, tagTyped: true }];
    const html = [
      breedingFormHtml(state, doe, 'buck', TODAY), birthFormHtml(state, doe, openBreeding(state, 'doe'), TODAY),
      birthRowsHtml(state, 'goat', TODAY, rows), fixBreedingHtml(state, state.breedings.get('b1')!, doe, goatPack, TODAY),
      fixBirthHtml(state.births.get('x')!, goatPack, true), weighFormHtml(state, state.units.get('herd')!, TODAY),
      statusFormHtml(state, state.units.get('herd')!, true, TODAY),
    ].join('');
    expect(html).not.toMatch(noMarkup);
  });
});

describe('the dialogs\' fields', () => {
  const state = stateOf(
    add('doe', 'goat', { name: 'Daisy' }), add('buck', 'goat', { sex: 'M', name: 'Bo' }), add('bun', 'rabbit', { name: 'Bun' }),
    e('breed', { bid: 'b1', dam: 'doe', sire: 'buck', date: '2026-06-01' }),
    add('herd', 'sheep', { kind: 'group', count: 4, name: 'Herd' }),
  );

  test('breeding: the open-breeding warning, the sire chosen, Natural first', () => {
    const html = breedingFormHtml(state, state.units.get('doe')!, 'buck', TODAY);
    expect(html).toContain('She already has an open breeding (Jun 1). Saving this marks that one missed.');
    expect(html).toContain('<option value="buck" selected>Bo</option>');
    expect(html).toMatch(/<select id="fMethod"><option value="natural" selected>Natural<\/option><option value="hand">Hand mating/);
  });

  test('birth: a goat with its breeding has two alive, its own records ticked and the miss button, no male select', () => {
    const html = birthFormHtml(state, state.units.get('doe')!, openBreeding(state, 'doe'), TODAY);
    expect(html).toContain('Bred Jun 1 to Bo · due Oct 29');
    expect(html).toContain('id="fAlive" type="number" inputmode="numeric" min="0" value="2"');
    expect(html).toContain('id="fEach" checked');
    expect(html).toContain('No kids - she missed');
    expect(html).not.toContain('id="fSire"');
  });

  test('birth: a rabbit without a breeding has eight alive, the male select, peanuts and nest, nothing ticked', () => {
    const html = birthFormHtml(state, state.units.get('bun')!, null, TODAY);
    expect(html).toContain('No open breeding - This will be saved without one.');
    expect(html).toContain('id="fSire"');
    expect(html).toContain('value="8"');
    expect(html).toContain('id="fPeanuts"');
    expect(html).toContain('<option value="none (kindled on wire)">None (Kindled on wire)</option>');
    expect(html).not.toContain('id="fEach" checked');
  });

  test('birth rows: numbered, sex words of the species, the proposal and its note', () => {
    const html = birthRowsHtml(state, 'rabbit', TODAY, rowDrafts(state, 'rabbit', TODAY, 2, []));
    expect(html).toContain('<b>2</b>');
    expect(html).toContain('<option value="F">Doe</option><option value="M">Buck</option><option value="U" selected>?</option>');
    expect(html).toContain('Weight (lb)');
    expect(html).toContain('<div class="muted">Left ear (Right ear is the registrar&#39;s)</div>');
  });

  test('fix breeding: the question with and without a parent', () => {
    const b = state.breedings.get('b1')!;
    expect(fixBreedingQuestion(state, b, state.units.get('doe')!, goatPack, false, TODAY))
      .toBe('Daisy: bred Jun 1 to Bo. Correct the date, the buck, how or the note? Her due date and reminders follow the new date.');
    expect(fixBreedingQuestion(state, b, state.units.get('doe')!, goatPack, true, TODAY))
      .toMatch(/ It's more than 24 hours old \(or another device entered it\), so a parent approves the change\.$/);
  });

  test('status: a group has the sale fields for all of them and the count stepper; a phone has no mistake button', () => {
    const herd = state.units.get('herd')!;
    const phone = statusFormHtml(state, herd, false, TODAY);
    expect(phone).toContain('placeholder="All of them"');
    expect(phone).toContain('<div id="fSale">');
    expect(phone).toContain('Lost / Removed');
    expect(phone).toContain('Removing an animal entered by mistake is done on the PC or a parent phone.');
    expect(phone).not.toContain('id="fMistake"');
    expect(statusFormHtml(state, herd, true, TODAY)).toContain('Remove - Entered by mistake');
    expect(statusFormHtml(state, state.units.get('doe')!, true, TODAY)).toContain('<div id="fSale">');
    expect(saleFieldsHtml({ kind: 'animal' })).not.toContain('placeholder');
  });
});
