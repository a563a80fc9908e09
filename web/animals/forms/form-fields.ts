// Small pieces of markup shared by the record dialogs.
import { esc } from '../../core/kit/escape';

export const field = (label: string, inner: string): string => `<label>${esc(label)}${inner}</label>`;

export function selectOf(id: string, list: ReadonlyArray<readonly [string, string]>, current: string): string {
  return `<select id="${esc(id)}">` +
    list.map(([v, l]) => `<option value="${esc(v)}"${v === current ? ' selected' : ''}>${esc(l)}</option>`).join('') + '</select>';
}

export const noteArea = (id: string, value: string, placeholder = '', rows = 2): string =>
  `<textarea id="${esc(id)}" rows="${rows}"${placeholder ? ` placeholder="${esc(placeholder)}"` : ''}>${esc(value)}</textarea>`;

/** A whole number typed in a field; 0 when empty or unreadable. */
export function wholeNumber(text: string): number {
  const n = Math.trunc(Number.parseInt(text, 10));
  return Number.isFinite(n) && n > 0 ? n : 0;
}
