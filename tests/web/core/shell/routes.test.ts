import { describe, expect, test } from 'vitest';
import { parseRoute, routeHref } from '../../../../web/core/shell/location';
import { routeFor } from '../../../../web/core/shell/routes';
import { cardsAt, registerCard } from '../../../../web/core/shell/card-registry';
import { emptyState } from '../../../../web/core/state/app-state';

describe('reading the fragment', () => {
  test.each([
    ['', 'today', undefined],
    ['#', 'today', undefined],
    ['#/', 'today', undefined],
    ['#money', 'money', undefined],
    ['#/animal/u1', 'animal', 'u1'],
    ['#/loc/Barn%20%E2%80%BA%20Pen%201', 'loc', 'Barn › Pen 1'],
    ['#/boardstmt/u1%7C2026-05/extra', 'boardstmt', 'u1|2026-05'],
    ['#/loc/100%', 'loc', '100%'],
  ])('%s', (hash, page, arg) => {
    expect(parseRoute(hash)).toEqual({ page, arg });
  });

  test.each([
    ['a/b|c ›', 'a/b|c ›'],
    ['🐐 kid', '🐐 kid'],
    ['cut pair \uD83D', 'cut pair \uFFFD'],
    ['\uDE00 lone low half', '\uFFFD lone low half'],
  ])('an argument %j comes back as %j', (arg, back) => {
    expect(parseRoute(routeHref('animal', arg))).toEqual({ page: 'animal', arg: back });
  });
});

test('unknown pages and missing required arguments go to Today; optional ones do not', () => {
  expect(routeFor('nowhere', undefined).page).toBe('todayPage');
  expect(routeFor('__proto__', undefined).page).toBe('todayPage');
  expect(routeFor('animal', undefined).page).toBe('todayPage');
  expect(routeFor('boardstmt', '').page).toBe('todayPage');
  expect(routeFor('animal', 'u1').page).toBe('animalPage');
  expect(routeFor('money', undefined).page).toBe('moneyPage');
  expect(routeFor('map', undefined)).toMatchObject({ page: 'locationsPage', key: 'map' });
});

test('cards of a place come in their order; a key registered again replaces its card', () => {
  registerCard('settings', { key: 'b', order: 20, html: () => 'B' });
  registerCard('settings', { key: 'a', order: 10, html: () => 'A' });
  registerCard('settings', { key: 'b', order: 5, html: () => 'B2' });
  registerCard('home', { key: 'h', order: 1, html: () => 'H' });
  expect(cardsAt('settings').map((c) => c.html(emptyState()))).toEqual(['B2', 'A']);
  expect(cardsAt('home').map((c) => c.key)).toEqual(['h']);
});
