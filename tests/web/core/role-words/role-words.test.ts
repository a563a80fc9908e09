import { describe, expect, test } from 'vitest';
import { articleFor, pluralWord, rewriteRoleWords, roleWords } from '../../../../web/core/role-words';
import { defaultFarmSettings } from '../../../../web/core/state/farm-settings';

const OWNER = { parent: { one: 'owner', many: 'owners' }, helper: { one: 'crew member', many: 'crew members' } };
const BOSS = { parent: { one: 'boss', many: 'bosses' }, helper: { one: 'hand', many: 'hands' } };

describe('rewriteRoleWords', () => {
  test.each([
    ['Ask a parent to approve it.', OWNER, 'Ask an owner to approve it.'],
    ['PARENTS ONLY', OWNER, 'OWNERS ONLY'],
    ['A Parent device', OWNER, 'An Owner device'],
    ['a regular phone', OWNER, 'a crew member phone'],
    ['A regular (non-parent) phone', BOSS, 'A hand phone'],
    ['Regular phone sees it', OWNER, 'Crew member phone sees it'],
    ['non-parent devices', OWNER, 'non-owner devices'],
    ["The parents' phones", OWNER, "The owners' phones"],
    ["The parents' phones", BOSS, "The bosses' phones"],
    ["The helpers' phones", BOSS, "The hands' phones"],
    ["the parent's phone", OWNER, "the owner's phone"],
    ['Helpers and helper phones', OWNER, 'Crew members and crew member phones'],
    ['an helper', BOSS, 'a hand'],
    ['parenting and helpful', OWNER, 'parenting and helpful'],
    ['apparent helpers', OWNER, 'apparent crew members'],
  ])('%s', (text, words, expected) => expect(rewriteRoleWords(text, words)).toBe(expected));
});

describe('words of a role', () => {
  test.each([
    ['Crew member', 'Crew members'], ['Boss', 'Bosses'], ['pony', 'ponies'], ['day', 'days'], ['box', 'boxes'],
    ['ranch', 'ranches'], [' ', ''],
  ])('pluralWord(%j) is %j', (word, plural) => expect(pluralWord(word)).toBe(plural));

  test.each([
    ['owner', 'an'], ['hour', 'an'], ['unicorn', 'a'], ['user', 'a'], ['ewe keeper', 'a'], ['one', 'a'], ['boss', 'a'],
    ['Admin', 'an'],
  ])('articleFor(%j) is %j', (word, article) => expect(articleFor(word)).toBe(article));

  test('a role given by its one word alone gets its plural; a role not given keeps its default', () => {
    const farm = { ...defaultFarmSettings(), words: { parent: { one: 'Boss', many: '' } } } as never;
    expect(roleWords(farm)).toEqual({ parent: { one: 'boss', many: 'bosses' }, helper: { one: 'helper', many: 'helpers' } });
  });
});
