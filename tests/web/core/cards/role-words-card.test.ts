import { describe, expect, test } from 'vitest';
import { esc } from '../../../../web/core/kit/escape';
import { roleWordsCard } from '../../../../web/core/role-words';
import { roleWordsSettingsCard } from '../../../../web/core/role-words/settings-card';
import { HOSTILE } from '../../../support/hostile';
import { ev, stateOf } from '../support/events';

const AT = '2026-06-01T10:00:00.000Z';
const wordsState = (parent: unknown, helper: unknown) => stateOf(ev('farm.set', { words: { parent, helper } }, 'pc1', AT));

describe('the role words card', () => {
  test.each([
    ['a choice of the list is selected', { one: 'owner', many: 'owners' }, 'value="Owner" selected', 'id="wPOwn" hidden'],
    ['own words fill the boxes and show them', { one: 'ranch boss', many: 'ranch bosses' }, 'value="__own" selected', 'id="wPOne" placeholder="One (E.g. Ranch boss)" value="ranch boss"'],
  ])('%s', (_case, parent, selected, own) => {
    const html = roleWordsSettingsCard.html(wordsState(parent, { one: 'helper', many: 'helpers' }));
    expect(html).toContain(selected);
    expect(html).toContain(own);
  });

  test.each(HOSTILE.map((text) => [text.slice(0, 40), text]))('typed words show as text: %s', (_label, text) => {
    const html = roleWordsCard({ parent: { one: text, many: text }, helper: { one: 'hand', many: 'hands' } });
    expect(html).toContain(`value="${esc(text)}"`);
    expect(html).not.toContain('<script');
    expect(html).not.toContain('<img');
    expect(html).not.toContain('<svg');
  });

  test('sits on Settings for parent devices, after the year-end lines', () => {
    expect(roleWordsSettingsCard).toMatchObject({ key: 'roleWords', order: 20, parentOnly: true });
  });
});
