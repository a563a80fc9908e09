import { describe, expect, test } from 'vitest';
import { matchesAtWordStart, plainTitle, settingsGroupOf } from '../../../web/sync/settings/group-of';
import { isFarmWideTitle } from '../../../web/sync/settings/locking';

describe('the group of a card title', () => {
  test.each([
    ['Farm', 'farm'],
    ['Farm & records', 'farm'],
    ['Farmhouse notes', 'other'],
    ['📍 Locations', 'farm'],
    ['🌱 Pastures: grass condition words', 'farm'],
    ['💊 Medicine - your farm\'s products', 'animals'],
    ['✂ Nail / hoof trims', 'animals'],
    ['🔪 Processing', 'processing'],
    ['Chore times', 'chores'],
    ['People', 'people'],
    ['Devices', 'people'],
    ['What we call them', 'people'],
    ['Light / Dark mode', 'device'],
    ['This device', 'device'],
    ['🩺 Medical entries from helpers', 'alerts'],
    ['Phone alerts', 'alerts'],
    ['Feed tracking', 'money'],
    ['Year-end records - where each category goes', 'money'],
    ['Your records are yours', 'backup'],
    ['About', 'backup'],
    ['⏱ Chore timers', 'other'],
    ['Rules & sources', 'other'],
  ])('%s -> %s', (title, key) => {
    expect(settingsGroupOf(title)).toBe(key);
  });
});

describe('the filter matches at the start of a word', () => {
  test.each([
    ['Parent PIN (Not set)', 'pin', true],
    ['Parent PIN (Not set)', 'PIN', true],
    ['Shopping list', 'pin', false],
    ['Sync phones + PC', 'sync', true],
    ['Farm logo Choose a picture', 'logo', true],
    ['Farm-logo', 'logo', true],
    ['anything', '  ', true],
    ['Barnlow', 'low', false],
  ])('%s / %s: %s', (text, filter, hit) => {
    expect(matchesAtWordStart(text, filter)).toBe(hit);
  });
});

test('a summary lists titles without their leading symbols', () => {
  expect(plainTitle('📍 Locations')).toBe('Locations');
  expect(plainTitle('⏱ Chore timers')).toBe('Chore timers');
});

test.each([
  ['Farm', true],
  ['Chore times', true],
  ['Feed tracking', true],
  ['People', true],
  ['Peoples', false],
  ['Farmhouse', false],
  ['This device', false],
])('farm-wide title %s: %s', (title, wide) => {
  expect(isFarmWideTitle(title)).toBe(wide);
});
