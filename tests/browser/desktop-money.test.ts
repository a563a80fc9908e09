import { expect, test } from 'vitest';
import { addDays, localToday } from '../../web/core/dates';
import { desktopDescribe, useDesktopProgram } from './support/desktop-program';

// The real program draws the money form on a bill split between three children.

function farm(today: string): string[] {
  let n = 0;
  const line = (kind: string, data: Record<string, unknown>): string => {
    n += 1;
    return JSON.stringify({ id: `dm-${String(n).padStart(4, '0')}`, at: `${addDays(today, -10)}T08:${String(n).padStart(2, '0')}:00.000Z`, dev: 'pc-fixture', kind, data });
  };
  return [
    line('farm.set', { name: 'Hillside Farm', species: ['goat', 'rabbit'] }),
    line('terms.ok', { v: 1, by: 'Ann' }),
    line('person.set', { pid: 'k1', name: 'Ann', role: 'youth', program: '4-H' }),
    line('person.set', { pid: 'k2', name: 'Ben', role: 'youth', program: '4-H' }),
    line('person.set', { pid: 'k3', name: 'Cy', role: 'youth', program: 'FFA' }),
    line('project.set', { prj: 'pj1', pid: 'k1', name: 'Market goats', program: '4-H', species: 'goat', active: true }),
    line('project.set', { prj: 'pj2', pid: 'k2', name: 'Rabbit breeding', program: '4-H', species: 'rabbit', active: true }),
    line('mitem.set', { id: 'ex-goatfeed', kind: 'expense', group: 'feed', price: 18.5, on: true }),
  ];
}

desktopDescribe('the money form in the desktop program', true, () => {
  const program = useDesktopProgram();

  test('a $100.00 feed bill split evenly between three children', async () => {
    program.plantRecords(farm(localToday()));
    const session = await program.start();
    try {
      const shown = await session.run<[string[], string]>(`
        while (document.documentElement.dataset.ready !== '1') await new Promise((r) => setTimeout(r, 50));
        const pages = await import(document.querySelector('script[src]').src);
        pages.service('moneyForm')({ kind: 'expense' });
        const box = document.querySelector('.modal');
        box.querySelector('#mItem').value = 'ex-goatfeed';
        box.querySelector('#mItem').dispatchEvent(new Event('change'));
        const qty = box.querySelector('#mQty');
        qty.value = '5';
        qty.dispatchEvent(new Event('input'));
        const amount = box.querySelector('#mAmt');
        amount.value = '100.00';
        amount.dispatchEvent(new Event('input'));
        box.querySelector('#mYouth').click();
        box.querySelector('[data-kid="k2"]').click();
        box.querySelector('[data-kid="k3"]').click();
        box.querySelector('#mEven').click();
        await new Promise((r) => setTimeout(r, 300));
        return [[...box.querySelectorAll('.mShare')].map((i) => i.value), box.querySelector('#mSum').textContent];`);
      expect(shown).toEqual([['33.34', '33.33', '33.33'], 'Adds up to $100.00 ✓']);
      await program.screenshot(session, '/tmp/money-form-split-desktop.png');
      const tax = await session.run<string>(`
        const body = document.querySelector('.modal .mbody');
        body.scrollTop = body.scrollHeight;
        await new Promise((r) => setTimeout(r, 200));
        return document.querySelector('#mTax').textContent;`);
      expect(tax).toBe('');
      await program.screenshot(session, '/tmp/money-form-split-desktop-2.png');
    } finally {
      await session.close();
    }
  });
});
