import { expect, test } from 'vitest';
import { newPersonColour, personData, type TypedPerson } from '../../../web/youth/person-fields';
import { personFormBody } from '../../../web/youth/person-form';
import { HOSTILE } from '../../support/hostile';
import { person, stateOf } from './support';

const typed = (more: Partial<TypedPerson>): TypedPerson => ({
  pid: 'p', name: ' Ann ', role: 'youth', color: '#e0a43a', program: '4-H', club: '', birth: '', grade: '', county: '', state: '',
  startYear: '', yqca: '', active: true, ...more,
});

test.each([
  [{ grade: '10th' }, 'grade', 10], [{ grade: 'tenth' }, 'grade', null], [{ grade: '' }, 'grade', null], [{ grade: '0' }, 'grade', 0],
  [{ state: 'tx' }, 'state', 'TX'], [{ startYear: '0' }, 'startYear', null], [{ startYear: '2021' }, 'startYear', 2021],
  [{ startYear: 'first' }, 'startYear', null], [{ birth: '' }, 'birth', null], [{ yqca: '2026-03-15' }, 'yqca', '2026-03-15'],
  [{}, 'name', 'Ann'],
])('typed %j saves %s = %j', (more, field, value) => {
  expect(personData(typed(more))[field]).toEqual(value);
});

test('a parent keeps the youth box values; every field is written', () => {
  const data = personData(typed({ role: 'parent' }));
  expect(Object.keys(data).sort()).toEqual(
    ['active', 'birth', 'club', 'color', 'county', 'grade', 'name', 'pid', 'program', 'role', 'startYear', 'state', 'yqca']);
  expect(data).toMatchObject({ role: 'parent', program: '4-H' });
});

test('a new person\'s colour goes round five by the number of people, active or not', () => {
  expect(newPersonColour(stateOf())).toBe('#e0a43a');
  expect(newPersonColour(stateOf(person('a'), person('b', { active: false })))).toBe('#f29bc0');
  expect(newPersonColour(stateOf(...['a', 'b', 'c', 'd', 'e'].map((p) => person(p))))).toBe('#e0a43a');
});

test.each(HOSTILE.filter((t) => t.includes('<')).map((t) => [t]))('%j shows as text in the person editor', (text) => {
  const [p] = stateOf(person('x', { name: text, club: text, county: text, state: text, grade: text })).people.values();
  const html = personFormBody(p!, '#e0a43a');
  expect(html).not.toContain(text);
  expect(html).not.toMatch(/<(script|img|svg)\b/);
});
