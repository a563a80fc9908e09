// Field markup shared by the production dialogs.
import { refusal, type Refusal } from '../../../core/kit/refusal';
import { dIn, esc } from '../../../core/kit';

/** A labelled date field. */
export function dateField(label: string, date: string, id = 'fDate'): string {
  return `<label for="${esc(id)}">${esc(label)}</label>${dIn(id, date)}`;
}

/** A labelled one-line text field. */
export function textField(id: string, label: string, placeholder = '', value = '', mode = ''): string {
  return `<label for="${esc(id)}">${esc(label)}</label><input type="text" id="${esc(id)}"` +
    (mode ? ` inputmode="${esc(mode)}"` : '') +
    (placeholder ? ` placeholder="${esc(placeholder)}"` : '') + ` value="${esc(value)}">`;
}

/** A labelled select of value / words pairs. */
export function selectField(id: string, label: string, options: readonly (readonly [string, string])[], selected = ''): string {
  const list = options.map(([value, words]) =>
    `<option value="${esc(value)}"${value === selected ? ' selected' : ''}>${esc(words)}</option>`).join('');
  return `<label for="${esc(id)}">${esc(label)}</label><select id="${esc(id)}">${list}</select>`;
}

/** Refuses a save with the reason, shown in the dialog, which stays open with what was typed. */
export function refuse(reason: string, field: string | null = null): Refusal {
  return refusal(reason, field);
}
