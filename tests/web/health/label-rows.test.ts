import { describe, expect, test } from 'vitest';
import { isLabelName, isLabeledFor, labelFill, labelSummary, LABEL_PRODUCTS } from '../../../web/health/labels';
import type { LabelProduct } from '../../../web/health/labels';
import { HOSTILE } from '../../support/hostile';
import { ev, stateOf } from '../core/support/events';

const AT = '2026-06-01T10:00:00.000Z';
const animals = stateOf(
  ...[
    ['doe', 'goat', 'F', 'meat'], ['ewe', 'sheep', 'F', 'Dairy'], ['cow', 'cattle', 'F', 'dairy'], ['steer', 'cattle', 'M', 'dairy'],
    ['beef', 'cattle', 'F', 'meat'], ['sow', 'swine', 'F', 'breeder'], ['mare', 'equine', 'F', 'working'], ['hen', 'poultry', 'F', 'eggs'],
  ].map(([uid, species, sex, purpose]) => ev('unit.add', { uid, species, sex, purpose }, 'pc1', AT)),
  ev('unit.add', { uid: 'hive', kind: 'colony', species: 'bee' }, 'pc1', AT),
);

/** The summary's lines as a person reads them. */
function lines(html: string): string[] {
  return html.split('<br>').map((l) => l.replace(/<[^>]+>/g, '').replace(/&#39;/g, "'").replace(/&quot;/g, '"').replace(/&amp;/g, '&'));
}

const head = (row: number, rx = 'Rx', checked = '2026-11-10') =>
  `${LABEL_PRODUCTS[row - 1]!.name} · ${rx} · checked ${checked} - Verify the label on your bottle`;
const note = (row: number) => LABEL_PRODUCTS[row - 1]!.note;
const wd = (row: number) => LABEL_PRODUCTS[row - 1]!.wd_note!;
const NOT_DAIRY = 'Label: not for lactating dairy animals';

describe('a picked row for an animal', () => {
  test.each<[string, number, string, boolean, [string, string, string], string[]]>([
    ['a sheep drench for a goat', 7, 'doe', false, ['', '', ''], [head(7, 'OTC'), note(7)]],
    ['the same drench for a dairy ewe', 7, 'ewe', true, ['7', '', ''], [head(7, 'OTC'), note(7), `${NOT_DAIRY} - She's marked dairy`]],
    ['selenium for sheep and swine, given a goat', 68, 'doe', false, ['', '', ''], [head(68), note(68)]],
    ['a two-species row for one of them', 33, 'sow', true, ['28', '96', ''], [head(33)]],
    ['0 days fill "0"', 44, 'doe', true, ['0', '0', ''], [head(44), note(44)]],
    ['not for lactating animals, a dairy cow', 54, 'cow', true, ['42', '', ''], [head(54), note(54), `${NOT_DAIRY} - She's marked dairy`]],
    ['not for lactating animals, a dairy steer', 54, 'steer', true, ['42', '', ''], [head(54), note(54), NOT_DAIRY]],
    ['not for lactating animals, a beef cow', 54, 'beef', true, ['42', '', ''], [head(54), note(54), NOT_DAIRY]],
    ['a row for no species', 59, 'cow', false, ['', '', ''], [head(59, 'Rx', '2026-10-24'), note(59)]],
    ['oxytocin for a horse', 61, 'mare', true, ['0', '0', ''], [head(61), wd(61)]],
    ['Lutalyse of cattle and swine, given a horse', 62, 'mare', false, ['', '', ''], [head(62), note(62)]],
    ['Lutalyse for a horse: not for food', 63, 'mare', true, ['', '', ''],
      [head(63), wd(63), "Label: not for animals intended for food. Don't sell or eat this animal."]],
    ['fowl pox for a hen: not for laying birds', 83, 'hen', true, ['21', '', ''],
      [head(83, 'OTC'), wd(83), 'Label: not for laying birds - no egg time exists.']],
    ['Apivar for a hive', 84, 'hive', true, ['', '', ''], [head(84, 'OTC'), note(84), 'Honey supers OFF during treatment and 14 days after.']],
    ['Apiguard for a hive', 85, 'hive', true, ['', '', ''],
      [head(85, 'OTC'), note(85), 'Honey supers OFF during treatment.', 'Temperature range on the label: 60-105°F']],
    ['HopGuard 3 for a hive', 88, 'hive', true, ['', '', ''],
      [head(88, 'OTC'), note(88), 'Honey supers may stay on (Per label).', 'Temperature range on the label: 50°F']],
  ])('%s', (_case, rowNo, uid, labeled, boxes, summary) => {
    const row = LABEL_PRODUCTS[rowNo - 1]!;
    const unit = animals.units.get(uid)!;
    expect(isLabeledFor(row, unit.species)).toBe(labeled);
    const fill = labelFill(row, unit.species);
    expect([fill.meat_days, fill.milk_hours, fill.egg_days]).toEqual(boxes);
    expect([fill.name, fill.active, fill.route]).toEqual([row.name, row.active, row.route]);
    expect(lines(labelSummary(row, unit, labeled))).toEqual(summary);
  });

  test('a hive row fills the hive boxes and keeps its longest time; other rows fill none', () => {
    expect(labelFill(LABEL_PRODUCTS[83]!, 'bee')).toMatchObject({ hive: { days: '42', wait_after: '14', supers: false, max_days: 56 }, not_lactating: false });
    expect(labelFill(LABEL_PRODUCTS[87]!, 'bee').hive).toEqual({ days: '30', wait_after: '0', supers: true, max_days: null });
    expect(labelFill(LABEL_PRODUCTS[53]!, 'cattle')).toMatchObject({ hive: null, not_lactating: true });
  });

  test.each([['la-200', true], ['  DRAXXIN ', true], ['Draxx', false], ['', false]])('known name %j: %s', (name, known) => {
    expect(isLabelName(name)).toBe(known);
  });
});

describe('a row with a label on file', () => {
  const withFile = (label_file: string, source: string, label_date = ''): LabelProduct => ({ ...LABEL_PRODUCTS[30]!, label_file, source, label_date });

  test.each([
    ['an https address gets the link', 'https://labels.example/la200.pdf', true],
    ['an http address gets none', 'http://labels.example/la200.pdf', false],
    ['a script address gets none', 'javascript:alert(1)', false],
  ])('%s', (_case, source, linked) => {
    const html = labelSummary(withFile('LA-200 label 2024-05.pdf', source, '2024-05'), null, true);
    expect(lines(html)).toContain(`Label on file: LA-200 label 2024-05.pdf${linked ? ' · Open the label' : ''}`);
    expect(html.includes(`<a href="${source}" data-ext>Open the label</a>`)).toBe(linked);
    expect(lines(html)[0]).toBe('LA-200 · Rx · label dated 2024-05, checked 2026-11-10 - Verify the label on your bottle');
  });

  test.each(HOSTILE.map((text) => [text.slice(0, 30), text]))('a hostile file name or address shows as text: %s', (_label, text) => {
    const html = labelSummary(withFile(text, `https://x.example/${text}`, text), { sex: 'F', purpose: text }, true);
    expect(html).not.toMatch(/<(script|img|svg)/i);
    expect(html.match(/<a /g) ?? []).toHaveLength(1);
  });
});
