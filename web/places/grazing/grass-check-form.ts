// A grass check: the height, a condition word and a picture of the paddock on a day.
import { parseDate } from '../../core/dates';
import { ask, closeModalRender, dIn, modal, toast } from '../../core/kit';
import { refusal } from '../../core/kit/refusal';
import { $, $$ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { grassCheck } from '../../core/records/pastures/grass-checks';
import { shrinkPicture } from '../../core/store/picture-images';
import { appendEvents } from '../../core/store/records';
import { savePicture } from '../../core/store/pictures';
import { leafName } from '../../core/queries/place-list';
import { grassWordList, heightValue, isMetric, toCentimetres } from '../pastures/measure';
import { roundTo } from '../numbers';
import { mayFix, type GrazingContext } from './grazing-context';

export function grassCheckForm(ctx: GrazingContext, place: string, id: string | null, after?: () => void): void {
  const state = ctx.state();
  const check = id ? state.grassChecks.get(id) : undefined;
  if (id && (!check || !mayFix(ctx, check))) return;
  const metric = isMetric(state);
  const unit = metric ? 'cm' : 'in';
  const leaf = leafName(check?.loc ?? place);
  let word = check?.cond ?? '';
  const chips = grassWordList(state)
    .map((w) => `<button type="button" class="chip${w === word ? ' on' : ''}" data-word="${esc(w)}">${esc(w)}</button>`)
    .join(' ');
  const height = heightValue(check?.cm, metric);
  const box = modal(
    `🌱 Grass check · ${leaf}`,
    `<label>Date ${dIn('gcDate', check?.date ?? ctx.today())}</label>` +
      `<label>Height (${unit}) <input id="gcHeight" type="text" inputmode="decimal" placeholder="Optional" value="${height ?? ''}"></label>` +
      `<div><b>Condition</b><div class="bar gcWords">${chips}</div></div>` +
      `<label>Photo (optional) <input id="gcPhoto" type="file" accept="image/*"></label><img id="gcPrev" alt="" hidden class="gcPrev">` +
      `<label>Note <textarea id="gcNote" maxlength="1000">${esc(check?.note ?? '')}</textarea></label>` +
      (check ? `<button class="btn ghost danger" type="button" id="gcRemove">🗑 Remove this check</button>` : ''),
    async (b) => {
      const date = parseDate($<HTMLInputElement>('#gcDate', b)?.value ?? '');
      if (!date) {
        return refusal('Type a date like 10/25/2026 (Or tap 📅).', '#gcDate');
      }
      if (date > ctx.today()) {
        return refusal('That date is in the future.', '#gcDate');
      }
      const asTyped = ($<HTMLInputElement>('#gcHeight', b)?.value ?? '').trim();
      const typed = asTyped.replace(',', '.');
      const value = Number(typed);
      if (typed !== '' && !(Number.isFinite(value) && value >= 0)) {
        return refusal(`Type the height in ${unit} as a number, or leave it blank.`, '#gcHeight');
      }
      if (typed === '' && word === '') {
        return refusal('Type a height or tap a condition.', '#gcHeight');
      }
      const file = $<HTMLInputElement>('#gcPhoto', b)?.files?.[0];
      const photo = file ? await savePicture(await shrinkPicture(file)) : (check?.photo ?? null);
      await appendEvents(
        grassCheck({
          id: check?.id ?? ctx.newId(),
          loc: check?.loc ?? place,
          date,
          cm: typed === '' ? null : roundTo(toCentimetres(value, metric), 2),
          cond: word,
          photo,
          note: $<HTMLTextAreaElement>('#gcNote', b)?.value ?? '',
          by: check ? check.by : ctx.person(),
        }),
      );
      toast(`🌱 ${leaf}: ${[asTyped === '' ? '' : `${asTyped} ${unit}`, word].filter((x) => x !== '').join(' · ')}`);
      after?.();
      return true;
    },
  );
  for (const chip of $$<HTMLButtonElement>('[data-word]', box)) {
    chip.addEventListener('click', () => {
      word = word === chip.dataset.word ? '' : (chip.dataset.word ?? '');
      for (const c of $$<HTMLButtonElement>('[data-word]', box)) c.classList.toggle('on', c.dataset.word === word);
    });
  }
  $<HTMLInputElement>('#gcPhoto', box)?.addEventListener('change', (e) => {
    const file = (e.currentTarget as HTMLInputElement).files?.[0];
    const img = $<HTMLImageElement>('#gcPrev', box);
    if (!img || !file) return;
    img.src = URL.createObjectURL(file);
    img.hidden = false;
  });
  $('#gcRemove', box)?.addEventListener('click', async () => {
    if (!check || !(await ask('Remove this check?', 'Remove this grass check? (Entered by mistake.)', 'Remove'))) return;
    await appendEvents(grassCheck({ id: check.id, removed: true }));
    toast('Grass check removed');
    closeModalRender();
    after?.();
  });
}
