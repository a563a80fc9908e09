// Saves made in the built pages in Chromium, on the real command layer (the loopback test host), on a
// generated farm whose records end a few days before today, as a family's do: a chore checked off with
// its eggs and a money entry on Today, a weight on an animal's page. Each is timed from the call that
// stores it to the first frame after the page is drawn again (the write, the state, the redraw, style
// and layout). A save should cost the same however long the history.
import { farmEndingBeforeToday } from './replay-workload';
import { openFarm } from './saves-routes';

/** A pause between saves, so that what a save leaves for later lands in no timing. */
const PAUSE_MS = 700;

export interface PageSaves {
  checkOff: number[];
  money: number[];
  weight: number[];
}

/** `saves` saves of each kind on a farm of `size` records, in ms each. */
export async function pageSaves(size: number, saves: number): Promise<PageSaves> {
  const { page, close } = await openFarm(farmEndingBeforeToday(size), size);
  try {
    return await page.evaluate(
      async ([count, pause]) => {
        type Record = { kind: string; data: { [key: string]: unknown } };
        interface Pages {
          appendEvents: (...records: Record[]) => Promise<void>;
          appState: { chores: Map<string, { cid: string; gone?: boolean }>; units: Map<string, unknown> };
        }
        const pages = (await import((document.querySelector('script[src]') as HTMLScriptElement).src)) as Pages;
        const wait = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));
        const timed = async (...records: Record[]): Promise<number> => {
          const start = performance.now();
          await pages.appendEvents(...records);
          void document.body.offsetHeight;
          await new Promise<void>((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
          const ms = performance.now() - start;
          await wait(pause);
          return ms;
        };
        const dayBefore = (days: number): string => new Date(Date.now() - days * 86_400_000).toISOString().slice(0, 10);
        const today = dayBefore(0);
        const chores = [...pages.appState.chores.values()].filter((c) => !c.gone);
        const uid = [...pages.appState.units.keys()][5]!;
        const out = { checkOff: [] as number[], money: [] as number[], weight: [] as number[] };
        for (let i = 0; i < count; i++) {
          // A check-off of an earlier day (it joins that day's late list) with the eggs counted on it.
          const { cid } = chores[i % chores.length]!;
          const date = dayBefore(i + 1);
          out.checkOff.push(await timed(
            { kind: 'chore.done', data: { cid, date, by: 'p1', slot: 'am', note: '' } },
            { kind: 'eggs', data: { uid, date, count: 12, broken: 0, slot: 'am', by: 'p1', cid } },
          ));
          out.money.push(await timed({ kind: 'money.set', data: { mid: `save-m${i}`, date: today, kind: 'expense', category: 'feed', amount: 12.5, note: '' } }));
        }
        const drawn = new Promise<void>((resolve) => window.addEventListener('hashchange', () => resolve(), { once: true }));
        location.hash = `#/animal/${encodeURIComponent(uid)}`;
        await drawn;
        await wait(pause);
        for (let i = 0; i < count; i++) {
          out.weight.push(await timed({ kind: 'weight', data: { uid, date: today, kg: 40 + i, note: '' } }));
        }
        return out;
      },
      [saves, PAUSE_MS] as const,
    );
  } finally {
    await close();
  }
}
