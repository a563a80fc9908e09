import { describe, expect, test } from 'vitest';
import { RECORD_BOOKS } from '../../../web/youth';
import { fillPeriod, isWebAddress, layoutInUse, offeredLayouts } from '../../../web/youth/record-book/book-choice';
import { buildRecordBook } from '../../../web/youth/record-book/build-book';
import { folderSafe, savedBookPage } from '../../../web/youth/record-book/report-page';
import type { RecordsPageState } from '../../../web/youth/records-state';
import { activity, money, pc, person, stateOf, unit } from './support';

const TODAY = '2026-09-15';
const HOSTILE = '<img src=x onerror=alert(1)>';

const page = (more: Partial<RecordsPageState> = {}): RecordsPageState =>
  ({ pid: 'kid', tab: 'book', tpl: '4h', from: '2026-01-01', to: '2026-12-31', uids: [], prj: '', ...more });
const noPictures = async (): Promise<string | null> => null;

describe('layouts and the period', () => {
  test('an FFA member is offered the FFA and Georgia layouts; the remembered 4-H layout gives way to the FFA one', () => {
    const state = stateOf(person('kid', { program: 'FFA' }));
    const member = state.people.get('kid')!;
    expect(offeredLayouts(member).map((t) => t.name)).toEqual(['FFA SAE record (AET-style)', 'Georgia heifer / Market record book']);
    const p = page({ tpl: '4h' });
    expect(layoutInUse(p, member).id).toBe('ffa');
    expect(p.tpl).toBe('ffa');
  });

  test('an empty period becomes the Texas September-to-August year holding today', () => {
    const p = page({ from: '', to: '' });
    fillPeriod(p, RECORD_BOOKS.find((t) => t.id === 'tx')!, TODAY);
    expect([p.from, p.to]).toEqual(['2026-09-01', '2027-08-31']);
  });

  test.each([['https://county.example.org/books', true], ['HTTP://a.b', true], ['county.org', false], ['https://nodot', false], ['ftp://a.b', false]])(
    '%s is a web address: %s', (text, ok) => expect(isWebAddress(text)).toBe(ok));

  test('the folder name keeps letters, digits, underscore, blank and hyphen', () => {
    expect(folderSafe('Ohio county livestock book - Ann (Jr) 2026/27')).toBe('Ohio county livestock book - Ann Jr 202627');
  });
});

describe('the built book', () => {
  const farm = (...more: Parameters<typeof stateOf>) => stateOf(
    pc('farm.set', { name: 'Hillside Farm', units: 'imperial' }),
    person('kid', { name: `Ann ${HOSTILE}`, grade: 7, startYear: 2023, club: HOSTILE }),
    unit('g', { name: `Pepper ${HOSTILE}`, owner: 'kid', acquired: '2026-02-01' }), ...more,
  );

  test('an unknown member or layout gives no book', async () => {
    expect(await buildRecordBook(farm(), page({ pid: 'nobody' }), TODAY, noPictures)).toBeNull();
    expect(await buildRecordBook(farm(), page({ tpl: 'zz' }), TODAY, noPictures)).toBeNull();
  });

  test('with no animals: inventory asks for them, growth and breeding are left out; hostile text stays text', async () => {
    const book = (await buildRecordBook(farm(), page(), TODAY, noPictures))!;
    expect(book.title).toBe(`4-H livestock record (General) - Ann ${HOSTILE} 2026`);
    expect(book.html).toContain('Pick the project animals.');
    expect(book.html).not.toContain('Weights and average daily gain');
    expect(book.html).not.toContain('Breeding record');
    expect(book.html).not.toContain('<img src=x');
    expect(book.html).toContain('&lt;img src=x onerror=alert(1)&gt;');
    expect(book.html).toContain('<th>Years in the program</th><td>4</td>');
    expect(book.html).toContain('<th>Grade / Age</th><td>7 · Intermediate</td>');
  });

  test('a treatment on March 1 with 7 meat days is clear on March 9; money tables and profit add up', async () => {
    const state = farm(
      pc('treat', { tid: 't', uids: ['g'], date: '2026-03-01', product: 'Cydectin', meat_days: 7 }),
      money('m1', { pid: 'kid', date: '2026-02-01', category: 'animal purchase', amount: 225 }),
      money('m2', { pid: 'kid', date: '2026-08-20', kind: 'income', category: 'animal sale', amount: 410 }),
      activity('a1', 'kid', { hours: 10, date: '2026-03-02' }),
    );
    const book = (await buildRecordBook(state, page({ uids: ['g'] }), TODAY, noPictures))!;
    expect(book.html).toContain('<td>Mar 9</td>');
    expect(book.html).toContain('<tr class="total"><td>Total</td><td>$225.00</td></tr>');
    expect(book.html).toContain('<tr class="total"><th>Profit / Loss</th><td>$185.00</td></tr>');
    expect(book.html).toContain('<th>Profit per hour</th><td>$18.50</td>');
    expect(book.csv['money.csv'].split('\r\n')[0]).toBe('date,type,category,amount,project,paid_by,animal,quantity,unit,note');
  });

  test('a story hint shows only with a story; without one the prompt alone', async () => {
    const tx = page({ tpl: 'tx', from: '2025-09-01', to: '2026-08-31' });
    const without = (await buildRecordBook(farm(), tx, TODAY, noPictures))!;
    expect(without.html).toContain('Write the story on the Goals + story tab.');
    expect(without.html).not.toContain('Length for');
    const withStory = (await buildRecordBook(farm(pc('notes.set', { pid: 'kid', year: 2025, story: 'Line one\nLine <two>' })), tx, TODAY, noPictures))!;
    expect(withStory.html).toContain('Length for Intermediate: 4-10 pages');
    expect(withStory.html).toContain('Line one<br>Line &lt;two&gt;');
  });

  test('pictures that are found are inside the book as data addresses; the others are left out', async () => {
    const state = farm(unit('h', { name: 'Hank', photo: 'p1', idPhoto: 'p2' }));
    const lookUp = async (id: string): Promise<string | null> => (id === 'p1' ? 'data:image/jpeg;base64,AAAA' : null);
    const book = (await buildRecordBook(state, page({ uids: ['h'] }), TODAY, lookUp))!;
    expect(book.html).toContain('<figure><img src="data:image/jpeg;base64,AAAA" alt="Hank"><figcaption>Hank</figcaption></figure>');
    expect(book.html).not.toContain('Hank - ID');
    const saved = savedBookPage(book);
    expect(saved.startsWith('<!DOCTYPE html>')).toBe(true);
    expect(saved).toContain('<meta charset="UTF-8">');
    expect(saved).toContain(`<title>4-H livestock record (General) - Ann &lt;img src=x onerror=alert(1)&gt; 2026</title>`);
  });
});
