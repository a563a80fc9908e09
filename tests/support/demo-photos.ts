// The demo farm's stored pictures, drawn (not photographed) in the page's canvas: a feed-store
// receipt, two goats, a broken fence and a rabbit's tattooed ear. Each is a canvas script with
// `g` (the 2D context), `w` and `h`.

export interface DemoPhoto {
  id: string;
  width: number;
  height: number;
  draw: string;
}

const grass = `
  const sky = g.createLinearGradient(0, 0, 0, h); sky.addColorStop(0, '#a9cbe6'); sky.addColorStop(1, '#e6eff5');
  g.fillStyle = sky; g.fillRect(0, 0, w, h);
  g.fillStyle = '#6f9a4a'; g.fillRect(0, h * 0.62, w, h);
`;

const ellipse = `const oval = (x, y, rx, ry, color, turn = 0) => { g.fillStyle = color; g.beginPath(); g.ellipse(x, y, rx, ry, turn, 0, Math.PI * 2); g.fill(); };`;

const goat = (body: string, face: string): string => `${grass}${ellipse}
  g.fillStyle = '${body}';
  for (const x of [380, 450, 640, 710]) g.fillRect(x, 520, 40, 200);
  oval(560, 480, 230, 120, '${body}');
  g.beginPath(); g.moveTo(740, 420); g.lineTo(820, 300); g.lineTo(870, 320); g.lineTo(820, 470); g.fill();
  oval(880, 300, 75, 55, '${face}');
  oval(850, 345, 20, 70, '${body}', 0.4);
  oval(905, 290, 8, 8, '#222');
  oval(520, 460, 80, 60, '${face}');`;

export const DEMO_PHOTOS: readonly DemoPhoto[] = [
  {
    id: 'ph-demo-receipt', width: 900, height: 1200,
    draw: `
      g.fillStyle = '#8a6a4a'; g.fillRect(0, 0, w, h);
      g.translate(w / 2, h / 2); g.rotate(0.03); g.translate(-280, -520);
      g.fillStyle = '#fbf8f1'; g.fillRect(0, 0, 560, 1040);
      g.fillStyle = '#333'; g.textBaseline = 'top';
      const line = (text, x, y, size = 22, align = 'left') => { g.font = size + 'px monospace'; g.textAlign = align; g.fillText(text, x, y); };
      line('VALLEY FEED & SUPPLY', 280, 50, 30, 'center');
      line('118 Mill Road', 280, 100, 20, 'center'); line('(555) 010-2234', 280, 130, 20, 'center');
      const rows = [['Goat grain 50 lb', '21.00'], ['Goat grain 50 lb', '21.00']];
      rows.forEach(([t, p], i) => { line(t, 40, 210 + i * 40); line(p, 520, 210 + i * 40, 22, 'right'); });
      line('-'.repeat(34), 40, 310);
      line('SUBTOTAL', 40, 350); line('42.00', 520, 350, 22, 'right');
      line('TAX', 40, 390); line('0.00', 520, 390, 22, 'right');
      line('TOTAL', 40, 450, 28); line('$42.00', 520, 450, 28, 'right');
      line('CASH', 40, 530, 20);
      line('THANK YOU - COME AGAIN', 280, 960, 20, 'center');`,
  },
  { id: 'ph-demo-daisy', width: 1200, height: 900, draw: goat('#8b5a2b', '#f3ede2') },
  { id: 'ph-demo-clover', width: 1200, height: 900, draw: goat('#7d7770', '#e9e4dc') },
  {
    id: 'ph-demo-clover-ear', width: 1200, height: 900,
    draw: `${ellipse}
      g.fillStyle = '#c9b79f'; g.fillRect(0, 0, w, h);
      oval(600, 450, 420, 200, '#e9e4dc', 0.15);
      g.fillStyle = '#d8c11f'; g.fillRect(520, 380, 160, 120);
      g.fillStyle = '#222'; g.font = 'bold 64px sans-serif'; g.textAlign = 'center'; g.textBaseline = 'middle'; g.fillText('WC2', 600, 440);`,
  },
  {
    id: 'ph-demo-fence', width: 1200, height: 900,
    draw: `${grass}
      g.fillStyle = '#9c7a54';
      for (const x of [150, 600, 1000]) g.fillRect(x, 300, 40, 400);
      g.fillRect(150, 360, 490, 30); g.fillRect(640, 360, 400, 30); g.fillRect(150, 460, 490, 30);
      g.save(); g.translate(640, 480); g.rotate(0.4); g.fillRect(0, 0, 420, 30); g.restore();
      g.save(); g.translate(700, 730); g.rotate(0.08); g.fillRect(0, 0, 400, 30); g.restore();`,
  },
];
