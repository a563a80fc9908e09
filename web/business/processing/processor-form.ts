// The processor dialog: contact, instructions by species, quotes and ratings, kept on a copy and
// stored only by Save; removal asks first.
import { MONEY, typedOrNull } from '../../shared/typed-number';
import { localToday, shortDate } from '../../core/dates';
import { $, $$, ask, closeModalRender, dIn, esc, modal, clearRefusal, refuse, refusal, saveNow, toast, val } from '../../core/kit';
import { processorSet } from '../../core/records/money/processing';
import type { Processor } from '../../core/state/types/money';
import { appendEvents, appState, newId } from '../../core/store/records';
import { dollars } from '../../shared/money/cents';
import { emptyProcessor, instructionSpecies, processorToSave, processSpeciesName } from './processor-terms';

const field = (id: string, label: string, value: string, placeholder = ''): string =>
  `<label for="${id}">${esc(label)}</label><input type="text" id="${id}" value="${esc(value)}"${placeholder ? ` placeholder="${esc(placeholder)}"` : ''}>`;

function quotesHtml(p: Processor, today: string): string {
  if (!p.quotes.length) return '<p class="muted">No quotes yet.</p>';
  return '<ul class="tl">' + p.quotes.map((q) => `<li>${esc(`${shortDate(q.date, today)} ${q.text}` + (q.amount !== null ? ` · ${dollars(q.amount)}` : ''))} ` +
    `<button type="button" class="mini" data-delq="${esc(q.id)}" title="Remove">✕</button></li>`).join('') + '</ul>';
}

function ratingsHtml(p: Processor, today: string): string {
  const sorted = [...p.ratings].sort((a, b) => b.score - a.score);
  return '<ul class="tl">' + sorted.map((r) => `<li><b>${esc(`${r.score}/10`)}</b> ${esc(r.what)}${r.note ? esc(` - ${r.note}`) : ''} ` +
    `<small>${esc(shortDate(r.date, today))}</small> <button type="button" class="mini" data-delr="${esc(r.id)}" title="Remove">✕</button></li>`).join('') + '</ul>';
}

function body(p: Processor, today: string): string {
  const instr = instructionSpecies(appState, p).map((s) =>
    field(`prI-${s}`, processSpeciesName(s), p.instr[s] ?? '', 'E.g. no feed 12 hours before, water OK').replace('<input', `<input data-instr="${esc(s)}"`)).join('');
  const scores = Array.from({ length: 10 }, (_, i) => 10 - i).map((n) => `<option value="${n}">${n}</option>`).join('');
  return field('prName', 'Name', p.name) + field('prPhone', 'Phone', p.phone) + field('prWhere', 'Where', p.where, 'Town / address') +
    field('prNote', 'Notes', p.note, 'Hours, who to ask for, what to bring') +
    `<h4>Their instructions, by animal <small>(feed pull, drop-off rules...)</small></h4>${instr}` +
    `<h4>Quotes</h4><div id="prQuotes">${quotesHtml(p, today)}</div>` +
    `<label for="prQDate">Date</label>${dIn('prQDate', today)}` + field('prQText', 'Quote', '', 'Kill $95 + cut and wrap $1.10/lb hanging') +
    field('prQAmt', '$ (Optional)', '') + '<button type="button" class="btn ghost" id="prQAdd">+ Add the quote</button>' +
    `<h4>How the family liked it <small>(1-10, each cut or smoke)</small></h4><div id="prRatings">${ratingsHtml(p, today)}</div>` +
    field('prRWhat', 'Cut / smoke', '', 'Bacon, hickory smoked') + `<label for="prRScore">Score</label><select id="prRScore">${scores}</select>` +
    field('prRNote', 'Note', '', 'Too salty, thicker next time') + '<button type="button" class="btn ghost" id="prRAdd">+ Add the rating</button>' +
    (appState.processors.has(p.id) ? '<p><button type="button" class="btn ghost bad" id="prRemove">Remove this processor</button></p>' : '');
}

/** The typed texts of the dialog into the copy. */
function takeTyped(box: HTMLElement, p: Processor): void {
  p.name = $<HTMLInputElement>('#prName', box)?.value ?? p.name;
  p.phone = $<HTMLInputElement>('#prPhone', box)?.value ?? p.phone;
  p.where = $<HTMLInputElement>('#prWhere', box)?.value ?? p.where;
  p.note = $<HTMLInputElement>('#prNote', box)?.value ?? p.note;
  for (const input of $$<HTMLInputElement>('[data-instr]', box)) p.instr[input.dataset.instr ?? ''] = input.value;
}

export function processorForm(processor: Processor | null, after: () => void): HTMLElement {
  const today = localToday();
  const copy: Processor = processor ? structuredClone(processor) : emptyProcessor(newId());
  const box = modal(processor?.name || 'Add a processor', body(copy, today), async (root) => {
    takeTyped(root, copy);
    if (copy.name.trim() === '') return refusal("Type the processor's name.", '#prName');
    await appendEvents(processorSet(processorToSave(copy)));
    toast('Saved');
    setTimeout(after, 0);
    return true;
  }, 'Save');
  const drawLists = (): void => {
    clearRefusal(box);
    const quotes = $('#prQuotes', box);
    if (quotes) quotes.innerHTML = quotesHtml(copy, today);
    const ratings = $('#prRatings', box);
    if (ratings) ratings.innerHTML = ratingsHtml(copy, today);
    wireLists();
  };
  const wireLists = (): void => {
    for (const b of $$<HTMLButtonElement>('[data-delq]', box)) b.addEventListener('click', () => {
      copy.quotes = copy.quotes.filter((q) => q.id !== b.dataset.delq);
      drawLists();
    });
    for (const b of $$<HTMLButtonElement>('[data-delr]', box)) b.addEventListener('click', () => {
      copy.ratings = copy.ratings.filter((r) => r.id !== b.dataset.delr);
      drawLists();
    });
  };
  wireLists();
  $('#prQAdd', box)?.addEventListener('click', () => {
    const text = val(box, '#prQText');
    if (!text) {
      refuse(box, 'Type the quote', '#prQText');
      return;
    }
    const amount = typedOrNull(val(box, '#prQAmt'), MONEY);
    copy.quotes.unshift({ id: newId(), date: val(box, '#prQDate') || today, text, amount });
    for (const id of ['#prQText', '#prQAmt']) {
      const input = $<HTMLInputElement>(id, box);
      if (input) input.value = '';
    }
    drawLists();
  });
  $('#prRAdd', box)?.addEventListener('click', () => {
    const what = val(box, '#prRWhat');
    if (!what) {
      refuse(box, 'Which cut or smoke?', '#prRWhat');
      return;
    }
    copy.ratings.push({ id: newId(), date: today, what, score: Number(val(box, '#prRScore')) || 10, note: val(box, '#prRNote') });
    for (const id of ['#prRWhat', '#prRNote']) {
      const input = $<HTMLInputElement>(id, box);
      if (input) input.value = '';
    }
    drawLists();
  });
  $('#prRemove', box)?.addEventListener('click', async () => {
    const name = processor?.name ?? '';
    if (!(await ask('Remove this processor?', `${name} comes off the list (animals assigned to it lose the assignment).`, 'Remove'))) return;
    if (!(await saveNow([processorSet({ id: copy.id, removed: true })]))) return;
    closeModalRender();
    setTimeout(after, 0);
  });
  return box;
}
