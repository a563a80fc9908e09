import { afterEach, describe, expect, test, vi } from 'vitest';
import { firstRowsPage, moreRowsLabel, ROWS_PER_PAGE } from '../../../../web/core/kit/paged-rows';
import { forgetRowsShown, keepRowsShown, rowsShown } from '../../../../web/core/kit/rows-shown';

const row = (i: number) => `<p>${i}</p>`;

describe('a long list drawn a page at a time', () => {
  test.each([
    [0, 0, ''],
    [3, 3, ''],
    [ROWS_PER_PAGE, ROWS_PER_PAGE, ''],
    [ROWS_PER_PAGE + 1, ROWS_PER_PAGE, 'Show the last 1'],
    [373, ROWS_PER_PAGE, 'Show 50 more (323 left)'],
  ])('%i rows: %i drawn, button "%s"', (total, drawn, button) => {
    const made: number[] = [];
    const html = firstRowsPage('late', total, (i) => (made.push(i), row(i)));
    expect(made).toEqual([...Array(drawn).keys()]);
    expect(html.match(/<p>/g)?.length ?? 0).toBe(drawn);
    if (button) {
      expect(html).toContain(`data-more="late" data-shown="${drawn}">${button}</button>`);
    } else expect(html).not.toContain('data-more');
  });

  test('the words of the button as the list shrinks', () => {
    expect(moreRowsLabel(120)).toBe('Show 50 more (120 left)');
    expect(moreRowsLabel(50)).toBe('Show the last 50');
    expect(moreRowsLabel(7, 5)).toBe('Show 5 more (7 left)');
  });

  test("the list's name is escaped in the markup", () => {
    expect(firstRowsPage('"><b>x', 2, row, 1)).toContain('data-more="&quot;&gt;&lt;b&gt;x"');
  });

  test('rows inside a list element: the button comes after the list', () => {
    const html = firstRowsPage('history', 3, row, 2, (rows) => `<ul>${rows}</ul>`);
    expect(html).toBe('<ul><p>0</p><p>1</p></ul><button type="button" class="mini morerows" data-more="history" data-shown="2">Show the last 1</button>');
  });
});

describe('a list drawn again on the same route keeps its length', () => {
  const at = (hash: string) => vi.stubGlobal('location', { hash });
  afterEach(() => {
    forgetRowsShown();
    vi.unstubAllGlobals();
  });
  const drawn = (html: string) => html.match(/<p>/g)?.length ?? 0;

  test('the kept length is drawn at once, capped at the rows there are, the button counting from it', () => {
    at('#/pictures');
    keepRowsShown('pictures', 100);
    const html = firstRowsPage('pictures', 130, row);
    expect(drawn(html)).toBe(100);
    expect(html).toContain('data-more="pictures" data-shown="100">Show the last 30</button>');
    expect(drawn(firstRowsPage('pictures', 80, row))).toBe(80);
    // Another list of the page keeps its own length.
    expect(drawn(firstRowsPage('problems', 130, row))).toBe(ROWS_PER_PAGE);
  });

  test.each([
    ['another route', () => at('#/animals')],
    ['the same route left and come back to', () => {
      forgetRowsShown();
      at('#/pictures');
    }],
  ])('%s draws the first page again', (_name, move) => {
    at('#/pictures');
    keepRowsShown('pictures', 100);
    move();
    expect(rowsShown('pictures')).toBe(0);
    expect(drawn(firstRowsPage('pictures', 130, row))).toBe(ROWS_PER_PAGE);
  });

  test('a length kept on a new route forgets those of the route before', () => {
    at('#/pictures');
    keepRowsShown('pictures', 100);
    at('#/today');
    keepRowsShown('problems', 150);
    expect(rowsShown('problems')).toBe(150);
    at('#/pictures');
    expect(rowsShown('pictures')).toBe(0);
  });
});
