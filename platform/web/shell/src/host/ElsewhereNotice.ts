// "Thornvale is open in another tab": shown by a tab that waits for the game, and by a tab that has
// handed it over. "Play here" takes the game to this tab.
import { element } from '../services/overlay';

export class ElsewhereNotice {
  private layer: HTMLDivElement | null = null;

  constructor(
    private readonly root: HTMLElement,
    private readonly playHere: () => void,
  ) {}

  show(): void {
    document.documentElement.dataset.thornvale = 'elsewhere';
    if (this.layer) return;
    const layer = element('div', 'tv-overlay tv-elsewhere');
    layer.setAttribute('role', 'dialog');
    layer.setAttribute('aria-modal', 'true');
    layer.setAttribute('aria-label', 'Thornvale is open in another tab');
    const card = element('div', 'tv-elsewhere-card');
    card.append(
      element('p', 'tv-elsewhere-title', 'Thornvale is open in another tab'),
      element('p', 'tv-elsewhere-hint', 'Your progress is saved there. Play here to move the game to this tab.'),
    );
    const button = element('button', 'tv-elsewhere-play', 'Play here');
    button.type = 'button';
    button.dataset.button = 'play-here';
    button.addEventListener('click', () => {
      button.disabled = true;
      button.textContent = 'Moving the game here...';
      this.playHere();
    });
    card.append(button);
    layer.append(card);
    this.root.append(layer);
    this.layer = layer;
  }

  hide(): void {
    this.layer?.remove();
    this.layer = null;
  }
}
