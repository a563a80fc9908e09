import { expect, test } from 'vitest';
import { esc } from '../../../web/core/kit/escape';
import { errorText } from '../../../web/core/error-text';

const NO_PROTOTYPE = Object.create(null) as object;

test.each([
  ['null', null, ''],
  ['undefined', undefined, ''],
  ['a number', 12.5, '12.5'],
  ['markup', '<b a="1">&\'', '&lt;b a=&quot;1&quot;&gt;&amp;&#39;'],
  ['an object whose toString is not a function', { toString: 1 }, '[object Object]'],
  ['an object without a prototype', NO_PROTOTYPE, '[object Object]'],
  ['a symbol', Symbol('s'), 'Symbol(s)'],
  ['a list', ['a', '<b>'], 'a,&lt;b&gt;'],
  ['a list holding an object that cannot be text', [{ toString: 1 }], '[object Array]'],
])('esc of %s', (_name, value, shown) => {
  expect(esc(value)).toBe(shown);
});

test.each([
  ['an Error', new Error('disk full'), 'disk full'],
  ['a text', 'bad record', 'bad record'],
  ['an object that cannot be text', { toString: 1 }, '[object Object]'],
])('errorText of %s', (_name, err, text) => {
  expect(errorText(err)).toBe(text);
});
